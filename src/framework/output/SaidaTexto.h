#pragma once
// Where a dot-matrix print writes its bytes while it runs: one interface (write, flush,
// close) and three routes. The queue route collects the job and hands it to the spooler at
// close (ImprimirTextoFila); the file route writes a file of a fixed name on the desktop,
// replaced whole at close and opened in the editor; the memory route keeps the bytes.
// Texts go out in the printers' single-byte Latin (CP1252).
#include <QByteArray>
#include <QString>

#include <memory>

// The text in CP1252; a character the code page lacks becomes "?".
QByteArray CodificarCP1252(const QString &texto);
// The bytes read as CP1252; a byte the code page leaves undefined becomes U+FFFD.
QString DecodificarCP1252(const QByteArray &dados);

class TSaidaTexto {
public:
    virtual ~TSaidaTexto() = default;
    // True when the bytes go to a printer (set-up codes and form feeds apply).
    virtual bool impressora() const = 0;
    virtual void escrever(const QByteArray &dados) = 0;
    virtual void descarregar() {}
    // Ends the output; a failure (spooler, disk) raises.
    virtual void fechar() = 0;

    void escrever(const QString &texto) { escrever(CodificarCP1252(texto)); }
};

// Kept in memory; impressora chooses how the layouts treat it.
class TSaidaMemoria : public TSaidaTexto {
public:
    explicit TSaidaMemoria(bool impressora) : m_impressora(impressora) {}
    bool impressora() const override { return m_impressora; }
    void escrever(const QByteArray &dados) override { m_dados += dados; }
    void fechar() override { m_fechada = true; }
    const QByteArray &dados() const { return m_dados; }
    bool fechada() const { return m_fechada; }

private:
    bool m_impressora;
    bool m_fechada = false;
    QByteArray m_dados;
};

// The route of a port of the printer chooser: PortaArquivo writes "<desktop>/<arquivoFixo>",
// any other name is a CUPS queue, checked here (a name the spooler cannot hold raises before
// anything is written).
std::unique_ptr<TSaidaTexto> AbrirSaidaTexto(const QString &porta, const QString &arquivoFixo);
