#pragma once

#include <QObject>

class QDialog;

namespace platform {

// The operator's run of the application, from a host's call of the modal run to its return.
// Something inside the run can ask for the whole run to end (a new interface language only takes
// effect at the next start): every modal loop of the run then ends, and the call returns to its
// host. The host's application object is never quit, since the host carries on after the call,
// and a later run starts afresh.
class ModalRunEnd : public QObject {
    Q_OBJECT
public:
    // The one object of the process through which the request travels.
    static ModalRunEnd& instance();

    // Asks the run to end: marks the request and tells every modal window of the run at once.
    void request();
    bool requested() const { return requested_; }
    // Forgets a request: a new run starts without one.
    void clear() { requested_ = false; }

signals:
    // Every window that runs a modal loop of the run ends that loop when this arrives.
    void endRequested();

private:
    ModalRunEnd() = default;
    bool requested_ = false;
};

// Clears the request when a run begins and again when it ends, so that no request outlives its run.
class ModalRunScope {
public:
    ModalRunScope() { ModalRunEnd::instance().clear(); }
    ~ModalRunScope() { ModalRunEnd::instance().clear(); }
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;
};

// Makes the dialog's modal loop end (rejected) when the run is asked to end. For a dialog made
// after the request, the caller checks ModalRunEnd::instance().requested() before it starts the
// loop.
void endWithModalRun(QDialog& dialog);

} // namespace platform
