#pragma once
// What the counter NF-e module tells the window that drives it: questions, steps, answers.
// The module shows nothing itself; the counter's cashier wizard implements this.
#include <QString>

class IObserverNFE {
public:
    virtual ~IObserverNFE() = default;
    // A modal message or question (kind as MostrarMensagem: 4 warning, 8 information, 16
    // confirmation; number as the module's table); the button pressed: 6 yes, 7 no, 1 OK.
    virtual int MostrarDialogo(const QString &mensagem, int tipo, int numero) = 0;
    // An answer of the tax authority or a configuration notice worth showing apart.
    virtual void AdicionarMensagem(const QString &texto, int tipo) = 0;
    // The invoice whose answer is examined next; "" when the run has finished.
    virtual void MostrarNotaAtual(const QString &numero) = 0;
    // One step of generation, transmission, printing or protocol writing.
    virtual void AdicionarLog(const QString &texto, int tipo) = 0;
    virtual void AdicionarRetornoDPEC(const QString &numero, const QString &id, const QString &mensagem,
                                      const QString &status) = 0;
    virtual void AdicionarRetornoEnvio(const QString &numero, const QString &chave, int codigoStatus,
                                       const QString &mensagem, const QString &status) = 0;
    // A log line of the NF-e layer itself.
    virtual void AdicionarLogComponente(const QString &texto, int tipo) = 0;
    virtual void AdicionarRetornoConsulta(const QString &numero, const QString &chave, const QString &resposta,
                                          const QString &dataRecebimento, const QString &protocolo,
                                          const QString &statusMensagem, const QString &status) = 0;
};
