#pragma once
// Cheque readers that deliver the magnetic CMC-7 line. A typing scanner writes into the
// window's line edit and needs none of this; a reader on a port hands its lines over through
// ILeitorCMC7. Until a driver is installed the station may use the simulated reader: a text
// file where each line appended is one cheque passed through the reader ("cmc7_arquivo" under
// \Software\Zorvane, installed at start-up).
#include <QString>
#include <memory>

class ILeitorCMC7 {
public:
    virtual ~ILeitorCMC7() = default;
    // The next line the reader delivered, without its line end; empty when none is waiting.
    // Never waits: the window polls while it waits for a cheque.
    virtual QString ProximaLinha() = 0;
};

// The file-fed reader: the lines complete in the file (ended by LF, a CR before it dropped)
// after the last one delivered, in order; a line still being written waits for its end. The
// lines already in the file when the reader starts are not cheques passed now and are skipped;
// a file emptied or replaced starts over. A missing or unreadable file delivers nothing.
class TLeitorCMC7Arquivo : public ILeitorCMC7 {
public:
    explicit TLeitorCMC7Arquivo(QString arquivo);
    QString ProximaLinha() override;
    const QString &Arquivo() const { return m_arquivo; }

    // The longest line kept: a file that never ends its line cannot grow the reader's memory.
    static constexpr int TamanhoMaximoLinha = 256;

private:
    QString m_arquivo;
    qint64 m_posicao = 0;
    bool m_descartando = false;   // inside a line too long, up to its end
};

// The station's reader; nullptr when none is installed (typing scanners only).
void DefinirLeitorCMC7(std::unique_ptr<ILeitorCMC7> leitor);
ILeitorCMC7 *LeitorCMC7Atual();
