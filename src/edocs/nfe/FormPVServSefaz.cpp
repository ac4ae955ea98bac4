/*
 * Runs the NF-e operations of one service invoice from a modal dialog. The four operation buttons
 * go through executar, which locks the window's buttons, empties the log, hands the current
 * CodigoServico to Servico and turns failures into log lines. Servico reports its progress through
 * OnMensagem into that same log. Generating and sending bill the invoice first, in a transaction
 * of their own, while printing and querying work on it as it stands.
 */
#include "edocs/nfe/FormPVServSefaz.h"

#include "edocs/nfe/LogJanelaSefaz.h"
#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "sales/invoicing/AberturaNFeServico.h"
#include "sales/invoicing/ServicoPVServ.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TFormPVServSefaz::TFormPVServSefaz(int servcod, QWidget *pai, QString arquivoIni)
    : QDialog(pai), CodigoServico(servcod), Servico(std::move(arquivoIni))
{
    setWindowTitle(QStringLiteral("NF - e"));
    setModal(true);
    resize(690, 479);
    auto *layout = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    layout->addWidget(RichEdit1, 1);
    auto *PanelFechar = new QHBoxLayout;
    auto botao = [&](const QString &texto) {
        auto *b = new QPushButton(texto, this);
        // Push buttons in a QDialog are auto-default; without this, Enter could press "Gerar XML",
        // which also bills the invoice.
        b->setAutoDefault(false);
        PanelFechar->addWidget(b);
        return b;
    };
    bbGerarXml = botao(QStringLiteral("&Gerar XML"));
    bbImprimir = botao(QStringLiteral("&Imprimir"));
    bbConsultar = botao(QStringLiteral("&Consultar"));
    bbEnviar = botao(QStringLiteral("&Enviar"));
    bbFechar = botao(QStringLiteral("&Fechar"));
    layout->addLayout(PanelFechar);
    setTabOrder(bbGerarXml, bbImprimir);
    setTabOrder(bbImprimir, bbConsultar);
    setTabOrder(bbConsultar, bbEnviar);
    setTabOrder(bbEnviar, bbFechar);
    connect(bbGerarXml, &QPushButton::clicked, this, &TFormPVServSefaz::bbGerarXmlClick);
    connect(bbImprimir, &QPushButton::clicked, this, &TFormPVServSefaz::bbImprimirClick);
    connect(bbConsultar, &QPushButton::clicked, this, &TFormPVServSefaz::bbConsultarClick);
    connect(bbEnviar, &QPushButton::clicked, this, &TFormPVServSefaz::bbEnviarClick);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    RichEdit1->clear();
    // Set before Configurar, so that whatever it reports already reaches the log; RichEdit1 must
    // exist by then.
    Servico.OnMensagem = [this](const QString &t, int k) { AdicionarLog(t, k); };
    Servico.Configurar();
    habilitarBotoes(true);
}

void TFormPVServSefaz::AdicionarLog(const QString &texto, int tipo) { AdicionarLinhaLogSefaz(RichEdit1, texto, tipo); }

void TFormPVServSefaz::habilitarBotoes(bool habilitados)
{
    for (QPushButton *b : {bbGerarXml, bbImprimir, bbConsultar, bbEnviar, bbFechar}) b->setEnabled(habilitados);
}

template <typename F>
void TFormPVServSefaz::executar(F &&operacao)
{
    habilitarBotoes(false);
    RichEdit1->clear();
    // CodigoServico is public and may change after construction, so it is copied at each run.
    Servico.CodigoServico = CodigoServico;
    try {
        operacao();
    } catch (const Excecao &e) {
        AdicionarLog(e.mensagem(), 1);
    } catch (const std::exception &e) {
        AdicionarLog(QString::fromUtf8(e.what()), 1);
    }
    habilitarBotoes(true);
}

void TFormPVServSefaz::faturar()
{
    // an invoice already billed is left as it is, so both buttons bill once
    static const char dono = 0;
    // Only the address of dono is passed, and being static it stays the same on every call. An
    // exception here leaves the caller's lambda at once, so no XML is generated or sent for an
    // invoice whose billing failed.
    TControleTransacao::Executar(&dono, [this] { TServicoPVServFaturar(CodigoServico).Faturar(); });
}

void TFormPVServSefaz::bbGerarXmlClick()
{
    executar([this] {
        faturar();
        Servico.GerarXML();
    });
}

void TFormPVServSefaz::bbEnviarClick()
{
    executar([this] {
        faturar();
        Servico.Enviar();
    });
    // executar has already absorbed its own failures, so this is reached after a failed sending
    // too. It needs its own try because executar's handlers no longer cover it.
    try {
        GravarLogArquivo();
    } catch (const Excecao &e) {
        AdicionarLog(e.mensagem(), 1);
    }
}

void TFormPVServSefaz::bbImprimirClick()
{
    executar([this] { Servico.Imprimir(); });
}

void TFormPVServSefaz::bbConsultarClick()
{
    executar([this] { Servico.Consultar(); });
}

void TFormPVServSefaz::GravarLogArquivo() { AcrescentarArquivoLogSefaz(ArquivoLogNFeServico(QDate::currentDate()), RichEdit1->toPlainText()); }

void TFormPVServSefaz::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void RegistrarRotinasNFeServico()
{
    // exec blocks until the dialog closes, so the window can live on the stack.
    DefinirAberturaNFeServico([](int servcod, QWidget *pai) {
        TFormPVServSefaz janela(servcod, pai);
        janela.exec();
    });
}
