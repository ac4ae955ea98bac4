/*
 * Writes the parties of a period to a text file on the desktop and opens it with the program the
 * system associates with it. FormShow proposes the period, and BtnGerarClick generates the
 * content, stores it and tells the result under a wait window. The company is always the
 * session's. Help takes a separate path that only opens a web address.
 */
#include "books/listings/FormProSoft.h"

#include "books/listings/ControlesLivros.h"
#include "books/listings/TerceirosProsoft.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TFormProSoft::TFormProSoft(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormProSoft"));
    setWindowTitle(QStringLiteral("Ambiente Prosoft"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    BtnAjuda = BotaoLivroFiscal(barra, "BtnAjuda", QStringLiteral("A&juda"), barra);
    barra->addSeparator();
    BtnSair = BotaoLivroFiscal(barra, "BtnSair", QStringLiteral("&Sair"), barra);
    layout->addWidget(barra);

    auto *paginas = new QTabWidget(corpo());
    paginas->setObjectName(QStringLiteral("PageControl1"));
    auto *terceiros = new QWidget(paginas);
    terceiros->setObjectName(QStringLiteral("TabTerceiros"));
    auto *t = new QVBoxLayout(terceiros);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período"), terceiros));
    dtpi = DataLivroFiscal(terceiros, "dtpi");
    dtpf = DataLivroFiscal(terceiros, "dtpf");
    periodo->addWidget(dtpi);
    periodo->addWidget(new QLabel(QStringLiteral("a"), terceiros));
    periodo->addWidget(dtpf);
    periodo->addStretch();
    t->addLayout(periodo);
    BtnGerar = new QPushButton(QStringLiteral("Gerar"), terceiros);
    BtnGerar->setObjectName(QStringLiteral("BtnGerar"));
    auto *g = new QHBoxLayout;
    g->addWidget(BtnGerar);
    g->addStretch();
    t->addLayout(g);
    t->addStretch();
    paginas->addTab(terceiros, QStringLiteral("Terceiros"));
    layout->addWidget(paginas);

    // the window writes nothing to the database: its entry's rights change nothing here
    declararSemGravacao(BtnGerar);
    declararSemGravacao(BtnAjuda);
    connect(BtnGerar, &QPushButton::clicked, this, &TFormProSoft::BtnGerarClick);
    connect(BtnAjuda, &QToolButton::clicked, this, &TFormProSoft::BtnAjudaClick);
    connect(BtnSair, &QToolButton::clicked, this, &QWidget::close);
}

// Both ends return to the server's day on each FormShow. The second date is copied from the first,
// so the two agree even if midnight passes, and the server is asked once.
void TFormProSoft::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    dtpi->setDate(DataHoraServidor().date());
    dtpf->setDate(dtpi->date());
}

// The name is fixed, so every period and company goes to the same file.
QString TFormProSoft::ArquivoTerceiros()
{
    return PastaAreaTrabalho() + QStringLiteral("/Terceiros.txt");
}

void TFormProSoft::BtnGerarClick()
{
    const QString arquivo = ArquivoTerceiros();
    MostrarAguarde(agProcessando);
    try {
        // The content is generated in full before GravarTerceirosProsoft is entered, so an error
        // while reading the database never reaches the file.
        GravarTerceirosProsoft(arquivo, GerarTerceirosProsoft(EmpresaAtual, dtpi->date(), dtpf->date()));
    } catch (const std::exception &) {
        // The wait window has to close on this path too, and before the message, which waits for
        // the user. The exception's own text is not shown.
        FecharAguarde();
        MostrarMensagem(QStringLiteral("Ocorreu erro na geração do arquivo."), tmAdvertencia);
        return;
    }
    // fromLocalFile builds the file URL from the path, so spaces and accents in the desktop
    // folder's name are handled.
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    FecharAguarde();
    MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso em ") + arquivo, tmInformacao);
}

void TFormProSoft::BtnAjudaClick()
{
    // Building the address may fail as well as opening it, so both are inside the try.
    try {
        AbrirEnderecoWeb(EnderecoAjudaServidor(EmpresaAtual, QStringLiteral("FormProSoft.php")), QStringLiteral("H"));
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}
