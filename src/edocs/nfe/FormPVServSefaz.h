#pragma once
// "NF - e": the small window in which the user turns one service invoice into an NF-e
// (billing it first when it is still open), sends it, prints it and queries it, watching a
// time-stamped log. A run disables the buttons and clears the log; every failure ends as one
// red line and the buttons come back. After "Enviar", failed or not, the log is appended to
// the day's file.
#include "edocs/nfe/ServicoPVServNFe.h"

#include <QDialog>

class QPushButton;
class QTextEdit;
class QKeyEvent;

class TFormPVServSefaz : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVServSefaz(int servcod = 0, QWidget *pai = nullptr, QString arquivoIni = QString());

    int CodigoServico = 0;
    TServicoPVServNFe Servico;
    QTextEdit *RichEdit1 = nullptr;
    QPushButton *bbGerarXml = nullptr, *bbImprimir = nullptr, *bbConsultar = nullptr, *bbEnviar = nullptr, *bbFechar = nullptr;

    void AdicionarLog(const QString &texto, int tipo);
    void bbGerarXmlClick();
    void bbEnviarClick();
    void bbImprimirClick();
    void bbConsultarClick();
    void GravarLogArquivo();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    template <typename F>
    void executar(F &&operacao);
    void faturar();
    void habilitarBotoes(bool habilitados);
};

// Installs the opener the service invoice window uses.
void RegistrarRotinasNFeServico();
