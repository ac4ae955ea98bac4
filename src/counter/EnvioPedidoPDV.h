#pragma once
// The hand-off of an order to the point-of-sale program: "i!" is sent, the lines it answers are
// shown, and only "fim" (in small letters) ends the exchange well. The exchange runs without
// blocking the window: it can be cancelled, and an overall limit ends it; ending without "fim"
// is never reported as a hand-off done.
#include <QObject>
#include <QString>
#include <QTimer>

class TClienteLinhasTCP;

// Per-user settings of the point-of-sale program: host and port (no defaults) and the overall
// limit of the exchange in seconds (default 60).
struct TConfiguracaoPDV {
    QString host;
    QString porta;
    int limiteSegundos = 60;
};
TConfiguracaoPDV LerConfiguracaoPDV();
void GravarConfiguracaoPDV(const TConfiguracaoPDV &c);

enum class ResultadoEnvioPDV { EmAndamento, Confirmado, SemConfirmacao, Cancelado, Erro };

class TEnvioPedidoPDV : public QObject {
    Q_OBJECT
public:
    explicit TEnvioPedidoPDV(QObject *pai = nullptr);
    ~TEnvioPedidoPDV() override;

    static constexpr int kEsperaLinhaMs = 2000;      // one read of the protocol
    static constexpr int kLeiturasVazias = 1000;     // reads without a line before giving up
    static constexpr int kTamanhoMaximoLinha = 4096;

    // Starts the exchange; a port that is empty or not a number ends it at once with an error.
    void iniciar(const TConfiguracaoPDV &c);
    void cancelar();
    ResultadoEnvioPDV resultado() const { return m_resultado; }
    QString mensagem() const { return m_mensagem; }
    // The message the cashier sees for the result.
    QString textoResultado() const;

signals:
    void linhaRecebida(const QString &linha);
    void terminado(ResultadoEnvioPDV resultado);

private:
    void terminar(ResultadoEnvioPDV r, const QString &mensagem = {});
    TClienteLinhasTCP *m_cliente;
    QTimer m_limite;
    QTimer m_leitura;
    int m_vazias = 0;
    ResultadoEnvioPDV m_resultado = ResultadoEnvioPDV::EmAndamento;
    QString m_mensagem;
};
