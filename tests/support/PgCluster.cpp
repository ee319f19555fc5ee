/*
 * Runs a private PostgreSQL server for tests out of one temporary folder, which holds its data,
 * socket and logs. start() builds the cluster if there is none yet, then launches the server;
 * databases can be made only while it runs. The cluster's tools go through runTool() to
 * spawnAndWait(), and failures come back as text, with an empty string for success. Folder and
 * port outlive stop(), so a later start() brings the same cluster back; the destructor deletes it.
 */
#include "support/PgCluster.hpp"

#include "support/CArgs.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUser = "bramble";

// The caller's environment without PG* variables, which would steer the server's tools.
std::vector<std::string> toolEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // Drops names such as PGHOST, PGPORT and PGDATA, along with anything else that begins with
        // these two letters.
        if (std::strncmp(*e, "PG", 2) != 0)
            env.emplace_back(*e);
    }
    return env;
}

// Runs a program to its end: its exit code, or -1 when it could not start or was killed. Its
// output goes to `log`, or is kept in `out` when that is given.
int spawnAndWait(const std::vector<std::string>& args, bool searchPath, const fs::path& cwd,
                 const fs::path& log, std::string* out = nullptr)
{
    CArgs argv(args);
    CArgs envp(toolEnvironment());
    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the program; the copy made on descriptor 1 by dup2
    // lacks the flag and stays open.
    if (out && pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // With no input to read, a tool that prompts gets end of file instead of hanging the test.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    if (out) {
        posix_spawn_file_actions_adddup2(&files, pipeFds[1], 1);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    } else {
        const std::string target = log.empty() ? std::string("/dev/null") : log.string();
        posix_spawn_file_actions_addopen(&files, 1, target.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Errors share the descriptor opened for output, so both streams append to the log in the
        // order written.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
    }
    // File actions run in the order added, so a relative log path is resolved before this change
    // of folder.
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&files, cwd.c_str());
    pid_t pid = 0;
    const int spawned = (searchPath ? posix_spawnp : posix_spawn)(&pid, argv.first(), &files, nullptr,
                                                                  argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (out) {
        // The parent must give up its write end first, or the read loop below would never see end
        // of file.
        close(pipeFds[1]);
        if (spawned == 0) {
            char buffer[512];
            // The pipe is emptied before waitpid, since a child blocked on a full pipe would never
            // exit.
            for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
                out->append(buffer, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
    }
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool hasInitdb(const fs::path& folder)
{
    // Without the empty check, the path would shrink to a bare "initdb" and match one in the
    // current folder.
    return !folder.empty() && access((folder / "initdb").c_str(), X_OK) == 0;
}

// The server's programs: where pg_config says, else the newest of Debian's versioned folders
// (Debian's pg_config, from the client package, points at /usr/bin, which has no initdb).
fs::path serverBinaries()
{
    std::string said;
    if (spawnAndWait({"pg_config", "--bindir"}, true, {}, {}, &said) == 0) {
        said.erase(std::find(said.begin(), said.end(), '\n'), said.end());
        if (hasInitdb(said))
            return said;
    }
    fs::path best;
    long bestVersion = -1;
    std::error_code error;
    // With the error code given, a missing folder yields an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        // Versions compare as numbers, so 16 beats 9, which text order would reverse. A name
        // without leading digits leaves end at its start and is skipped.
        const long version = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || !hasInitdb(entry.path() / "bin") || version <= bestVersion)
            continue;
        best = entry.path() / "bin";
        bestVersion = version;
    }
    return best;
}

// A port no one listens on now. Another program may take it before the server does: start()
// then tries another.
int freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding to port 0 makes the kernel pick a free port, and getsockname reads back which. The
    // result stays 0 if either call fails.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Under root, the ids of the user the server runs as; nothing when not root.
struct ServerUser {
    // True with uid still 0 means root without a postgres account, which makeCluster() reports as
    // an error.
    bool needed = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

ServerUser serverUser()
{
    ServerUser user;
    if (geteuid() != 0)
        return user;
    user.needed = true;
    if (const passwd* entry = getpwnam("postgres")) {
        user.uid = entry->pw_uid;
        user.gid = entry->pw_gid;
    }
    return user;
}

} // namespace

PgCluster::~PgCluster()
{
    // The server has to stop first: stopping it needs the data folder that removeCluster()
    // deletes.
    stop();
    removeCluster();
}

PgCluster& PgCluster::shared()
{
    // Built on first use and destroyed at normal program exit, which also stops the server.
    static PgCluster cluster;
    return cluster;
}

std::string PgCluster::start()
{
    if (_running)
        return {};
    if (!_problem.empty())
        return _problem;
    if (_folder.empty()) {
        if (std::string made = makeCluster(); !made.empty()) {
            // The message already carries the log's tail, so the folder and its logs can go.
            _problem = made;
            removeCluster();
            return _problem;
        }
    }
    std::string started = startServer();
    // A cluster that never once started will not start on a later try either.
    if (!started.empty() && !_everStarted)
        _problem = started;
    // Once a start has succeeded, later failures are returned but not remembered, so another
    // start() tries again.
    _everStarted = _everStarted || started.empty();
    return started;
}

std::string PgCluster::makeCluster()
{
    _bin = serverBinaries();
    if (_bin.empty())
        return "no PostgreSQL server programs (initdb) under pg_config --bindir or "
               "/usr/lib/postgresql/*/bin; "
               "scripts/setup installs the postgresql package";
    const ServerUser user = serverUser();
    if (user.needed && user.uid == 0)
        return "running as root, and there is no \"postgres\" user to run the PostgreSQL server as";

    std::error_code noTemp;
    fs::path temp = fs::temp_directory_path(noTemp);
    if (noTemp)
        temp = "/tmp";
    // mkdtemp overwrites the X's in place, so the string then holds the real folder name. _folder
    // is set only after that succeeds, leaving nothing to remove on earlier failures.
    std::string pattern = (temp / "bramble-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return "cannot make a temporary folder for PostgreSQL: " + std::string(std::strerror(errno));
    _folder = pattern;
    // mkdtemp makes the folder accessible to its owner alone, so under root it must change hands
    // before initdb runs as the other user.
    if (user.needed && chown(_folder.c_str(), user.uid, user.gid) != 0)
        return "cannot hand " + _folder.string() + " to the postgres user: " + std::strerror(errno);

    // initdb refuses to run as root, hence the server user. Trust authentication lets createdb
    // connect later without a password.
    if (runTool("initdb",
                {"-D", (_folder / "data").string(), "-A", "trust", "-U", kUser, "-E", "UTF8", "--no-locale",
                 "--no-sync"},
                true) != 0)
        return "initdb failed:\n" + logTail();
    // Settings go in the file, not on a command line: the server listens on loopback and on a
    // socket of its own folder, and skips the disk flushes a throwaway cluster has no use for.
    std::ofstream conf(_folder / "data" / "postgresql.conf", std::ios::app);
    // These lines are appended because PostgreSQL takes the last value when a setting appears
    // twice, so they override what initdb wrote.
    conf << "\nlisten_addresses = '127.0.0.1'\n"
         << "unix_socket_directories = '" << _folder.string() << "'\n"
         << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
         << "shared_buffers = 32MB\nmax_connections = 200\n";
    if (!conf)
        return "cannot write the PostgreSQL settings in " + _folder.string();
    return {};
}

std::string PgCluster::startServer()
{
    // A restart keeps its port, so URLs handed out earlier still work. On the first start, each of
    // the three attempts picks a new one.
    const bool keepPort = _port != 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!keepPort)
            _port = freePort();
        // PostgreSQL reads this file after postgresql.conf, so its port wins. Truncating replaces
        // the port of a failed attempt, and also discards any ALTER SYSTEM settings at each start.
        // The temporary stream closes with the statement, before pg_ctl reads the file.
        std::ofstream(_folder / "data" / "postgresql.auto.conf", std::ios::trunc)
            << "port = " << _port << "\n";
        if (runTool("pg_ctl",
                    {"start", "-D", (_folder / "data").string(), "-l", (_folder / "server.log").string(),
                     "-w", "-t", "30"},
                    true) != 0)
            continue;
        // Set before the readiness check, so that stop() still ends a server that never answers.
        _running = true;
        const std::string port = std::to_string(_port);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (runTool("pg_isready", {"-q", "-h", "127.0.0.1", "-p", port, "-t", "1"}, false) == 0)
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "the PostgreSQL server started but never took connections:\n" + logTail();
    }
    return "the PostgreSQL server would not start:\n" + logTail();
}

std::string PgCluster::stop()
{
    if (!_running)
        return {};
    // Cleared before trying, so a second call, such as the destructor's, does nothing even if this
    // one fails.
    _running = false;
    if (runTool("pg_ctl", {"stop", "-D", (_folder / "data").string(), "-m", "fast", "-w", "-t", "30"},
                true) == 0)
        return {};
    // pg_ctl failed: the server's own pid file names the process to end.
    std::ifstream pidFile(_folder / "data" / "postmaster.pid");
    long pid = 0;
    // The pid is the file's first line. Zero or a negative number would make kill signal a whole
    // process group, hence the check. SIGQUIT asks PostgreSQL for an immediate shutdown.
    if (pidFile >> pid && pid > 0)
        kill(static_cast<pid_t>(pid), SIGQUIT);
    return "pg_ctl stop failed:\n" + logTail();
}

void PgCluster::removeCluster()
{
    if (_folder.empty())
        return;
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
    // An empty folder is what tells start() to build a new cluster.
    _folder.clear();
}

std::string PgCluster::createDatabase(const std::string& name)
{
    if (!_running)
        return "the PostgreSQL server is not running";
    if (runTool("createdb", {"-h", "127.0.0.1", "-p", std::to_string(_port), "-U", kUser, name}, false) != 0)
        return "createdb " + name + " failed:\n" + logTail();
    return {};
}

// The counter moves on even when creation fails, so a name is not handed out twice: after
// bramble_4 comes bramble_5. The name is written before the attempt, and the pointer must not be
// null.
std::string PgCluster::freshDatabase(std::string* name)
{
    *name = std::string(kUser) + "_" + std::to_string(++_databases);
    return createDatabase(*name);
}

std::string PgCluster::url(const std::string& database, const std::string& password) const
{
    // The password is inserted unescaped, so it must contain no characters special to a URL. When
    // empty, its colon is left out too.
    return "postgresql://" + std::string(kUser) + (password.empty() ? "" : ":" + password) +
           "@127.0.0.1:" + std::to_string(_port) + "/" + database;
}

int PgCluster::runTool(const std::string& tool, std::vector<std::string> args, bool asServerUser)
{
    // The tool's path goes in first and the setpriv prefix then lands ahead of it, giving setpriv,
    // its options, "--", the tool and its arguments.
    args.insert(args.begin(), (_bin / tool).string());
    const ServerUser user = serverUser();
    const bool switchUser = asServerUser && user.needed;
    if (switchUser) {
        const std::vector<std::string> prefix = {"setpriv", "--reuid=" + std::to_string(user.uid),
                                                 "--regid=" + std::to_string(user.gid), "--clear-groups",
                                                 "--"};
        args.insert(args.begin(), prefix.begin(), prefix.end());
    }
    // switchUser doubles as the path-search flag: setpriv is a bare name to look up, while a tool
    // run directly has its full path. Working in _folder avoids a caller's directory that the
    // server user may not enter.
    return spawnAndWait(args, switchUser, _folder, _folder / "tools.log");
}

std::string PgCluster::logTail() const
{
    std::string text;
    // The server's log comes last, so the cut favours it; a file that does not exist adds nothing.
    // From 2500 characters, the first 500 are dropped.
    for (const char* name : {"tools.log", "server.log"}) {
        std::ifstream in(_folder / name);
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr std::size_t kTail = 2000;
    return text.size() > kTail ? text.substr(text.size() - kTail) : text;
}

} // namespace testing_support
