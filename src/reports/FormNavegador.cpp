/*
 * Opens a report address and tells how it ended through the Terminou signal. Navegar either hands
 * the address to the system browser, when its query says formato=html, or starts a fetch whose
 * answer reaches receber later. m_pedido numbers the fetches, so an answer overtaken by a newer
 * fetch is dropped. m_url is kept for fetching again and for choosing the file extension once the
 * answer is in.
 */
#include "reports/FormNavegador.h"

#include "framework/crud/BarraStatus.h"
#include "framework/forms/Ajuda.h"
#include "framework/net/RequisicaoHTTP.h"
#include "reports/VisualizadorResultado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// A query with formato=XLS gives "xls"; without the parameter the result is empty, which receber
// turns into pdf.
QString formatoDoEndereco(const QUrl &url) { return QUrlQuery(url).queryItemValue(QStringLiteral("formato")).toLower(); }

} // namespace

TFormNavegador::TFormNavegador(QWidget *pai) : TFormBase(pai)
{
    // Closing destroys the window, so it must be created with new, and a pointer kept to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormNavegador"));
    setWindowTitle(QStringLiteral("Visualizador de Relatórios Jasper"));
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbAtualizar = new QPushButton(QStringLiteral("Atualizar"), corpo());
    tbAtualizar->setObjectName(QStringLiteral("tbAtualizar"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbSair = new QPushButton(QStringLiteral("Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    barra->addWidget(tbAtualizar);
    barra->addWidget(tbAjuda);
    barra->addWidget(tbSair);
    barra->addStretch(1);
    layout->addLayout(barra);
    EditURL = new QLineEdit(corpo());
    EditURL->setObjectName(QStringLiteral("EditURL"));
    EditURL->setVisible(false);
    layout->addWidget(EditURL);
    PanelCarregando = new QWidget(corpo());
    PanelCarregando->setObjectName(QStringLiteral("PanelCarregando"));
    PanelCarregando->setAutoFillBackground(true);
    QPalette pal = PanelCarregando->palette();
    pal.setColor(QPalette::Window, Qt::white);
    PanelCarregando->setPalette(pal);
    auto *painel = new QVBoxLayout(PanelCarregando);
    LabelCarregando = new QLabel(PanelCarregando);
    LabelCarregando->setAlignment(Qt::AlignCenter);
    LabelCarregando->setWordWrap(true);
    LabelCarregando->setTextInteractionFlags(Qt::TextSelectableByMouse);
    painel->addWidget(LabelCarregando);
    PanelWebBrowser = new QWidget(corpo());
    PanelWebBrowser->setObjectName(QStringLiteral("PanelWebBrowser"));
    auto *navegador = new QVBoxLayout(PanelWebBrowser);
    navegador->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new TVisualizadorResultado(PanelWebBrowser);
    navegador->addWidget(WebBrowser1);
    // the two panels fill the same area, the loading one in front while a report is fetched
    auto *area = new QWidget(corpo());
    m_paineis = new QStackedLayout(area);
    m_paineis->setContentsMargins(0, 0, 0, 0);
    m_paineis->addWidget(PanelCarregando);
    m_paineis->addWidget(PanelWebBrowser);
    layout->addWidget(area, 1);
    // The loading panel is in front from the start with an empty label, so Situacao() answers an
    // empty text until the first Navegar.
    mostrarCarregando(true);
    connect(tbAtualizar, &QPushButton::clicked, this, [this] { tbAtualizarClick(); });
    LigarBotaoAjuda(this);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Navegar writes the address here fully encoded. StrictMode takes it as it stands: a malformed
    // text gives an invalid URL instead of a corrected one.
    connect(EditURL, &QLineEdit::returnPressed, this, [this] { Navegar(QUrl(EditURL->text(), QUrl::StrictMode)); });
    resize(900, 600);
}

QString TFormNavegador::Situacao() const { return m_paineis->currentWidget() == PanelCarregando ? LabelCarregando->text() : WebBrowser1->Texto(); }

void TFormNavegador::mostrarCarregando(bool carregando)
{
    m_paineis->setCurrentWidget(carregando ? PanelCarregando : PanelWebBrowser);
}

void TFormNavegador::Navegar(const QUrl &url)
{
    m_url = url;
    EditURL->setText(url.toString(QUrl::FullyEncoded));
    if (formatoDoEndereco(url) == QLatin1String("html")) {
        m_carregando = false;
        mostrarCarregando(false);
        // Nothing is fetched here, so Terminou is emitted before Navegar returns; a listener must
        // be connected before the call.
        emit Terminou(WebBrowser1->AbrirNoNavegador(url));
        return;
    }
    // Two quick fetches get 1 and 2; when the answer to 1 arrives, m_pedido is already 2 and the
    // answer is ignored.
    const int pedido = ++m_pedido;
    LabelCarregando->setText(QStringLiteral("Carregando o relatório..."));
    m_carregando = true;
    mostrarCarregando(true);
    if (StatusBar1) StatusBar1->definirTextoPainel(2, QStringLiteral("Carregando"));
    ObterHTTP(url, {}, TempoLimiteMs, this, [this, pedido](const TRespostaHTTP &r) {
        if (pedido != m_pedido) return;   // a newer fetch replaced this one
        receber(r);
    });
}

void TFormNavegador::tbAtualizarClick()
{
    if (!m_url.isEmpty()) Navegar(m_url);
}

void TFormNavegador::receber(const TRespostaHTTP &resposta)
{
    // The state is settled before Terminou is emitted, so a slot that asks Carregando() or
    // Situacao() gets the final answer.
    m_carregando = false;
    mostrarCarregando(false);
    if (!resposta.ok) {
        // The timeout comes first, then the transport's own error text; the status is the last
        // resort, so a 404 without error text reads "resposta 404 do servidor de relatórios."
        QString motivo = resposta.tempoEsgotado ? QStringLiteral("o servidor de relatórios não respondeu a tempo.") : resposta.erro;
        if (motivo.isEmpty()) motivo = QStringLiteral("resposta %1 do servidor de relatórios.").arg(resposta.status);
        WebBrowser1->MostrarAviso(QStringLiteral("Não foi possível obter o relatório: ") + motivo);
        if (StatusBar1) StatusBar1->definirTextoPainel(2, QStringLiteral("Falhou"));
        emit Terminou(false);
        return;
    }
    const QString formato = formatoDoEndereco(m_url);
    // Only xls and txt keep their own extension; an absent or different formato is saved as pdf.
    const QString extensao = formato == QLatin1String("xls") || formato == QLatin1String("txt") ? formato : QStringLiteral("pdf");
    if (!WebBrowser1->MostrarArquivo(resposta.corpo, extensao)) {
        if (StatusBar1) StatusBar1->definirTextoPainel(2, QStringLiteral("Falhou"));
        emit Terminou(false);
        return;
    }
    // Set only on success: after a failed fetch ArquivoGerado() still names the file of the last
    // report that opened.
    m_arquivo = WebBrowser1->Arquivo();
    if (StatusBar1) StatusBar1->definirTextoPainel(2, QStringLiteral("Concluído"));
    emit Terminou(true);
}
