#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A throwaway PostgreSQL server for tests and benchmarks: a cluster made in a temporary folder,
// trusting everyone on 127.0.0.1 and on a unix socket in that folder, stopped and removed with
// this object. PostgreSQL refuses to run as root, so under root the server's programs run as the
// "postgres" system user, who then owns the folder.
class PgCluster {
public:
    PgCluster() = default;
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;
    ~PgCluster();

    // Empty once the server takes connections; otherwise why it cannot (no server programs, no
    // user to run them as, a server that would not start), for a test to skip with.
    std::string start();
    // Stops the server, keeping its data, for a test of a server that goes away; start() again
    // brings it back on the same port.
    std::string stop();

    // Empty once made; otherwise what createdb said.
    std::string createDatabase(const std::string& name);
    // A fresh database of its own for each caller: "bramble_1", "bramble_2", ...
    std::string freshDatabase(std::string* name);

    // postgresql://bramble@127.0.0.1:PORT/DATABASE, with a password when one is given: trust
    // lets any password in, which is what a test of a URL's password needs.
    std::string url(const std::string& database, const std::string& password = "") const;
    int port() const { return _port; }

    // The one cluster of a test or benchmark program, made on first use and stopped at exit.
    static PgCluster& shared();

private:
    std::string makeCluster();
    std::string startServer();
    void removeCluster();
    int runTool(const std::string& tool, std::vector<std::string> args, bool asServerUser);
    std::string logTail() const;

    std::filesystem::path _folder;
    std::filesystem::path _bin;
    int _port = 0;
    bool _running = false;
    bool _everStarted = false;
    int _databases = 0;
    std::string _problem; // why the cluster can never start, once known
};

} // namespace testing_support
