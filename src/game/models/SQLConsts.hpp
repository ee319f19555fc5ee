/*
 * Pairs each table name with its column list, so that code walking TABLES can create the whole
 * schema without naming a table itself. Every list opens with an id that SQLite numbers when an
 * insert gives none, and closes with a ts column. IF NOT EXISTS leaves a table that is already
 * there untouched, so an edited list reaches only databases that lack the table. A new table needs
 * its two constants, an entry in TABLES and a larger array size.
 */
#pragma once

#include <array>
#include <utility>

namespace bramble {

// The schema of the local database: per table its name and the column definitions that go
// unchanged into "CREATE TABLE IF NOT EXISTS". The packaged database holds these nine tables.
class SQLConsts {
public:
    static constexpr const char* TABLE_SAVE = "save";
    // Adjacent literals join with nothing between them, so the comma that ends the first piece
    // matters: without it the text would read "ui INTEGERv INTEGER".
    static constexpr const char* ROWS_SAVE = "id INTEGER PRIMARY KEY AUTOINCREMENT,saveType TEXT,ui INTEGER,"
                                             "v INTEGER,uiServer INTEGER,vServer INTEGER,ts INTEGER";

    static constexpr const char* TABLE_USERS = "users";
    static constexpr const char* ROWS_USERS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,did TEXT,aid TEXT,nid TEXT,fbToken TEXT,fName TEXT,"
        "lName TEXT,email TEXT,locale TEXT,ftu INTEGER,xp INTEGER,ticketsCount INTEGER,maxTickets INTEGER,"
        "softMoney INTEGER,hardMoney INTEGER,paiements INTEGER,viralityActions INTEGER,tsTicket INTEGER,"
        "tsRegister INTEGER,ts INTEGER";

    static constexpr const char* TABLE_ANIMALS_ITEMS = "animalsItems";
    // The plain form carries dateOfPurchase as decimal text; the INTEGER affinity of this column
    // makes SQLite store such text as a number.
    static constexpr const char* ROWS_ANIMALS_ITEMS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,purchased INTEGER,equipped INTEGER,dateOfPurchase INTEGER,"
        "ts INTEGER";

    static constexpr const char* TABLE_ANIMALS = "animals";
    // animalsItemsIds is TEXT, while VOAnimal::setObject takes only an array under that key, so
    // the text of a row has to be parsed before it is handed over.
    static constexpr const char* ROWS_ANIMALS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,name TEXT,coatColor INTEGER,eyesColor INTEGER,"
        "skinColor INTEGER,bodySize REAL,headSize REAL,noseSize REAL,animalsItemsIds TEXT,adopted INTEGER,"
        "purchased INTEGER,equipped INTEGER,dateOfPurchase INTEGER,ts INTEGER";

    static constexpr const char* TABLE_FRIENDS = "friends";
    static constexpr const char* ROWS_FRIENDS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,fbuid TEXT,fName TEXT,lName TEXT,worlds TEXT,aid TEXT,"
        "ts INTEGER";

    static constexpr const char* TABLE_SPONSORS = "sponsors";
    static constexpr const char* ROWS_SPONSORS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,friends TEXT,available INTEGER,unlocked INTEGER,ts INTEGER";

    static constexpr const char* TABLE_RACES = "races";
    static constexpr const char* ROWS_RACES =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,win INTEGER,lose INTEGER,draw INTEGER,ts INTEGER";

    static constexpr const char* TABLE_TRANSACTIONS = "transactions";
    static constexpr const char* ROWS_TRANSACTIONS =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,productId TEXT,purchaseToken TEXT,receipt TEXT,"
        "signature TEXT,transactionId TEXT,verified INTEGER,ts INTEGER";

    static constexpr const char* TABLE_FTU = "ftu";
    static constexpr const char* ROWS_FTU =
        "id INTEGER PRIMARY KEY AUTOINCREMENT,finished INTEGER,ts INTEGER";

    // The nine tables with their columns, in the order of the save: the save row's own first.
    static constexpr std::array<std::pair<const char*, const char*>, 9> TABLES = {{
        {TABLE_SAVE, ROWS_SAVE},
        {TABLE_USERS, ROWS_USERS},
        {TABLE_ANIMALS_ITEMS, ROWS_ANIMALS_ITEMS},
        {TABLE_ANIMALS, ROWS_ANIMALS},
        {TABLE_FRIENDS, ROWS_FRIENDS},
        {TABLE_SPONSORS, ROWS_SPONSORS},
        {TABLE_RACES, ROWS_RACES},
        {TABLE_TRANSACTIONS, ROWS_TRANSACTIONS},
        {TABLE_FTU, ROWS_FTU},
    }};
};

} // namespace bramble
