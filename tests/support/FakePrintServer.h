#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

// A print server of the tests' own on 127.0.0.1 that speaks just enough IPP for what the program
// asks a print system: it lists its queues (none is the default), tells a queue's attributes,
// takes jobs and their documents, cancels jobs, and has no PPD. It can answer late, stop
// answering once it has created a job (a scheduler that hangs in the middle of a print), or
// refuse documents and cancels, and it records what it was asked. Gone with the object.
class FakePrintServer {
public:
    struct Behaviour {
        // The queues it lists, in this order; none: a print system without printers.
        QStringList printers;
        // Every answer waits this long after its request arrived.
        std::chrono::milliseconds answerDelay{0};
        // Once it has created a job, it answers nothing more, on any connection...
        bool silentAfterJobCreated = false;
        // ...but for a request to cancel a job, while this is on.
        bool answersCancel = true;
        // It refuses every document, with kRefusedDocument as the reason.
        bool refusesDocuments = false;
        // It refuses every request to cancel a job, as for a job that it can no longer stop.
        bool refusesCancel = false;
    };

    // The status message of a refused document.
    static constexpr const char* kRefusedDocument = "the document was refused";

    explicit FakePrintServer(Behaviour behaviour);
    ~FakePrintServer();
    FakePrintServer(const FakePrintServer&) = delete;
    FakePrintServer& operator=(const FakePrintServer&) = delete;

    // The server as CUPS_SERVER names it: "127.0.0.1:port".
    QString address() const;

    // How many requests of this IPP operation (ipp_op_t) it was asked, answered or not.
    int requestsOf(int operation) const;
    // The ids of the jobs it created, of those whose whole document arrived, and of those it was
    // asked to cancel.
    std::vector<int> createdJobs() const;
    std::vector<int> jobsWithDocument() const;
    std::vector<int> cancelledJobs() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// While it lives, this thread's print system requests go to the server at `address` (libcups
// keeps the choice per thread); then to the one that the environment names again.
class ChosenPrintServer {
public:
    explicit ChosenPrintServer(const QString& address);
    ~ChosenPrintServer();
    ChosenPrintServer(const ChosenPrintServer&) = delete;
    ChosenPrintServer& operator=(const ChosenPrintServer&) = delete;
};
