/*
 * Builds a two-page report window and carries a request from the filters to the result. Exibir
 * reads the chosen format, builds the address and hands it to ObterHTTP with callbacks; navegando
 * switches the result page between the progress panel and the viewer and locks the button
 * meanwhile. The answer's callback either passes the body to the viewer or returns to the filters
 * with a message. m_gerando, changed only by navegando, tells whether an answer is pending.
 */
#include "reports/FormBaseRelJasper.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"
#include "framework/net/RequisicaoHTTP.h"
#include "framework/session/Sessao.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/VisualizadorResultado.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

TFormBaseRelJasper::TFormBaseRelJasper(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormBaseRelJasper"));
    setWindowTitle(QStringLiteral("Base Relatório"));
    // Closing the window deletes it, so it must be created with new, and a pointer kept to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGerar = new QPushButton(QStringLiteral("&Gerar"), corpo());
    tbGerar->setObjectName(QStringLiteral("tbGerar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addWidget(tbGerar);
    barra->addWidget(tbSair);
    barra->addStretch(1);
    layout->addLayout(barra);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Filtros"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Resultado"));
    layout->addWidget(PageControl1, 1);

    // "Filtros": the format, then the derived window's filters
    auto *filtros = new QVBoxLayout(TabSheet1);
    rgFormato = new QGroupBox(QStringLiteral("Formato Saída"), TabSheet1);
    rgFormato->setObjectName(QStringLiteral("rgFormato"));
    auto *formatos = new QHBoxLayout(rgFormato);
    rbHTML = new QRadioButton(QStringLiteral("Visualizar(HTML)"), rgFormato);
    rbPDF = new QRadioButton(QStringLiteral("PDF"), rgFormato);
    rbXLS = new QRadioButton(QStringLiteral("Excel(XLS)"), rgFormato);
    for (QRadioButton *b : {rbHTML, rbPDF, rbXLS}) formatos->addWidget(b);
    rbPDF->setChecked(true);
    filtros->addWidget(rgFormato);
    Panel2 = new QWidget(TabSheet1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    filtros->addWidget(Panel2, 1);

    // "Resultado": the address (the built-in user only), the progress, the result
    auto *resultado = new QVBoxLayout(TabSheet2);
    gbEndereco = new QGroupBox(QStringLiteral("Endereço"), TabSheet2);
    gbEndereco->setObjectName(QStringLiteral("gbEndereco"));
    auto *endereco = new QHBoxLayout(gbEndereco);
    EditEndereco = new QLineEdit(gbEndereco);
    EditEndereco->setObjectName(QStringLiteral("EditEndereco"));
    EditEndereco->setReadOnly(true);
    endereco->addWidget(EditEndereco);
    resultado->addWidget(gbEndereco);
    // Decided once, from the user logged in at construction; Exibir fills the edit whether the box
    // shows or not.
    gbEndereco->setVisible(UsuarioLogado == QLatin1String("zorvane"));
    PanelInfo = new QWidget(TabSheet2);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    auto *info = new QVBoxLayout(PanelInfo);
    LabelInfo = new QLabel(QStringLiteral("Gerando Relatório. Aguarde..."), PanelInfo);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    lbPerc = new QLabel(QStringLiteral("0%"), PanelInfo);
    lbPerc->setObjectName(QStringLiteral("lbPerc"));
    ProgressBar1 = new QProgressBar(PanelInfo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(LabelInfo), static_cast<QWidget *>(lbPerc), static_cast<QWidget *>(ProgressBar1)})
        info->addWidget(w, 0, Qt::AlignHCenter);
    resultado->addWidget(PanelInfo, 0, Qt::AlignCenter);
    WebBrowser1 = new TVisualizadorResultado(TabSheet2);
    resultado->addWidget(WebBrowser1, 1);
    PanelInfo->hide();
    PageControl1->setCurrentIndex(0);

    // asking for a report writes nothing
    declararSemGravacao(tbGerar);
    // tbGerarClick is virtual, so a derived window's version runs although the connection is made
    // here.
    connect(tbGerar, &QPushButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // the size it comes back to; the report windows open maximised
    resize(900, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
}

int TFormBaseRelJasper::FormatoSelecionado() const
{
    // The radio buttons share a parent and so exclude each other; with PDF and XLS unchecked, HTML
    // is the one left.
    if (rbPDF->isChecked()) return frPDF;
    if (rbXLS->isChecked()) return frXLS;
    return frHTML;
}

void TFormBaseRelJasper::tbGerarClick() { PageControl1->setCurrentWidget(TabSheet2); }

// The panel and the viewer take turns on the page, and the disabled button keeps a second click
// from sending another request. A call with true needs a later call with false, or the button
// stays disabled.
void TFormBaseRelJasper::navegando(bool sim)
{
    m_gerando = sim;
    WebBrowser1->setVisible(!sim);
    PanelInfo->setVisible(sim);
    tbGerar->setEnabled(!sim);
}

void TFormBaseRelJasper::ProgressoDownload(qint64 recebido, qint64 total)
{
    const qint64 teto = std::numeric_limits<int>::max();
    // QProgressBar counts in int, so a larger total is capped. An unknown total, zero or negative,
    // gives a maximum of 0, which Qt shows as a busy bar. The maximum is set before the value
    // because setValue ignores a value outside the range.
    const int maximo = int(std::clamp<qint64>(total, 0, teto));
    ProgressBar1->setMaximum(maximo);
    ProgressBar1->setValue(int(std::clamp<qint64>(recebido, 0, maximo)));
    // Whole percents, cut and not rounded: 1999 of 2000 gives 99. The test also avoids a division
    // by zero.
    const qint64 perc = total > 0 ? recebido * 100 / total : 0;
    lbPerc->setText(QString::number(perc) + QLatin1Char('%'));
}

void TFormBaseRelJasper::Exibir(const TRelatorioJasper &relatorio)
{
    // Read once and captured by the callback: the radio buttons stay enabled during the wait, and
    // the answer must be shown in the format it was requested in.
    const int formato = FormatoSelecionado();
    QUrl url;
    try {
        url = URLRelatorio(relatorio, formato, ServidorRelatorios(EmpresaAtual));
    } catch (const Excecao &e) {
        // The address is built before navegando(true), so a failure here has no waiting state to
        // undo.
        PageControl1->setCurrentWidget(TabSheet1);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    EditEndereco->setText(url.toString());
    WebBrowser1->Limpar();
    ProgressoDownload(0, 0);
    navegando(true);
    DefinirTextoPainel(this, 0, QStringLiteral("Aguardando %1...").arg(url.host()));
    ObterHTTP(
        url, {}, tempoLimiteMs, this,
        [this, formato](const TRespostaHTTP &r) {
            // Runs first on success and on failure, so the button is enabled again before a
            // message box opens or the result is shown.
            navegando(false);
            DefinirTextoPainel(this, 0, r.ok ? QStringLiteral("Concluído") : r.erro);
            if (!r.ok) {
                // the filters stay as they were
                PageControl1->setCurrentWidget(TabSheet1);
                MostrarMensagem(QStringLiteral("Não foi possível gerar o relatório.\n%1").arg(r.erro), tmAdvertencia);
                return;
            }
            WebBrowser1->Mostrar(r.corpo, formato);
        },
        [this](qint64 recebido, qint64 total) { ProgressoDownload(recebido, total); });
}
