#pragma once
// "CT- e [4.00]": the modal dialog through which the user acts on one CT-e at the authority:
// generate its XML, send it (then query it), query, print the DACTE, cancel it with a
// justification, and edit the CT-e settings. Every line the CT-e service reports is appended,
// time-stamped and coloured (black information, red error, green success), to the log.
#include "edocs/cte/ServicoCTe.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTextEdit;

class TFormCTeSefaz : public QDialog {
    Q_OBJECT
public:
    explicit TFormCTeSefaz(int codigoCTe, QWidget *pai = nullptr);

    int CodigoCTe = 0;
    TServicoCTe Servico;
    QTextEdit *RichEdit1 = nullptr;
    QPushButton *bbFechar = nullptr, *bbEnviar = nullptr, *bbConfig = nullptr, *bbImprimir = nullptr, *bbGerarXml = nullptr,
                *bbConsultar = nullptr, *bbCancelar = nullptr;
    // The justification prompt (tests answer it); false when the user gave up.
    std::function<bool(QString &texto)> PedirJustificativa;
    // Opens the DACTE files printed (default: the desktop's PDF viewer).
    std::function<void(const QStringList &arquivos)> AbrirArquivos;

    void HabilitarBotoes(bool ocupado);
    void AdicionarLinha(const QString &texto, int tipo);
    void bbEnviarClick();
    void bbGerarXmlClick();
    void bbImprimirClick();
    void bbConsultarClick();
    void bbCancelarClick();
    void bbConfigClick();
    // Appends the log to the day's file (yyyy_mm_dd.log in the CT-e log folder of the user's
    // data folder).
    void GravarLog();
    static QString ArquivoLog(const QDate &dia);

private:
    template <typename F>
    void executar(F &&operacao);
};
