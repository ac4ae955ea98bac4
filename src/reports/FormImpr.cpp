/*
 * Shows the rows of its own query in a read-only grid and turns them into a drawn A4 listing, a
 * fixed-width text or a data export. The caller fills the query, columns, header and title through
 * the IFormImpr calls, then exibirModal blocks until the window closes. Drawing and text read
 * columns and cells through m_modelo, so they follow the grid, while the export starts from Query1
 * itself. listagem() gathers what is drawn and imprimir puts it on the printer, for the preview as
 * for a direct caller.
 */
#include "reports/FormImpr.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/PreviaA4.h"
#include "framework/session/Sessao.h"
#include "reports/ListagemImpressa.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *botao(QToolBar *barra, const char *nome, const char *legenda, const char *dica)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(legenda));
    b->setToolTip(QString::fromUtf8(dica));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

// Query1 is declared before DataSource1 in the class, so it already exists when its address is
// taken here, and it is destroyed after it. Keep that order in the header.
TFormImpr::TFormImpr(QWidget *pai) : QDialog(pai), DataSource1(&Query1)
{
    setObjectName(QStringLiteral("FormImpr"));
    setWindowTitle(QStringLiteral("Visualizar Impressão"));
    resize(800, 560);
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    tbImprimir = botao(barra, "tbImprimir", "&Imprimir", "Imprime o documento em destaque");
    tbExportar = botao(barra, "tbExportar", "&Exportar", "Salva o documento em destaque no formato txt");
    ToolButton3 = botao(barra, "ToolButton3", "&Sair", "Retorna");
    layout->addWidget(barra);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setMaximumHeight(56);
    layout->addWidget(RichEdit1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    DataSource1.definirAutoEdicao(false);
    // The column, text and print methods use m_modelo without a null check, so the binding has to
    // happen in the constructor.
    m_modelo = VincularGrade(DBGrid1, &DataSource1);

    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbExportar, &QToolButton::clicked, this, [this] { tbExportarClick(); });
    connect(ToolButton3, &QToolButton::clicked, this, &QDialog::close);
}

TFormImpr::~TFormImpr() = default;

void TFormImpr::limparColunas() { m_modelo->limparColunas(); }

void TFormImpr::adicionarColuna(const TColunaGrade &coluna) { m_modelo->adicionarColuna(coluna); }

int TFormImpr::larguraGrade() const
{
    // the grid as laid out in the window, also before it is first shown
    if (layout()) layout()->activate();
    // Width of the whole widget, frame and scroll bar included, not just of the area where cells
    // are drawn.
    return DBGrid1->width();
}

void TFormImpr::definirCabecalho(const QStringList &linhas)
{
    RichEdit1->clear();
    QFont f = RichEdit1->font();
    f.setPointSize(10);
    RichEdit1->setFont(f);
    RichEdit1->setTextColor(Qt::black);
    // One header line per list entry; textoListagem splits the text at the same line breaks to get
    // the lines back.
    RichEdit1->setPlainText(linhas.join(u'\n'));
}

void TFormImpr::definirTitulo(const QString &titulo) { setWindowTitle(titulo); }

void TFormImpr::exibirModal() { exec(); }

// Turns pixel widths into characters at 7 pixels each, with at least 1. A title longer than that
// widens its column: 35 pixels give 5, but under "Quantidade" the dashes and cells take 10. A cell
// text longer than its column is not cut; it pushes the rest of its line to the right.
QString TFormImpr::textoListagem() const
{
    const QList<TColunaGrade> colunas = m_modelo->colunas();
    auto semBrancosAoFim = [](QString t) {
        while (t.endsWith(u' ')) t.chop(1);
        return t;
    };
    auto ajustar = [](const QString &t, int largura, bool direita) {
        if (t.size() >= largura) return t;
        return direita ? t.rightJustified(largura) : t.leftJustified(largura);
    };
    QStringList linhas = RichEdit1->toPlainText().split(u'\n');
    linhas << QString();
    QStringList titulos, tracos;
    for (const TColunaGrade &c : colunas) {
        const int n = std::max(1, c.largura / 7);
        titulos << ajustar(c.titulo, n, false);
        tracos << QString(std::max<qsizetype>(n, c.titulo.size()), u'-');
    }
    linhas << semBrancosAoFim(titulos.join(u' ')) << tracos.join(u' ');
    for (int r = 0; r < m_modelo->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < colunas.size(); ++c) {
            const int n = std::max<qsizetype>(std::max(1, colunas[c].largura / 7), colunas[c].titulo.size());
            celulas << ajustar(m_modelo->data(m_modelo->index(r, c)).toString(), int(n), bool(colunas[c].alinhamento & Qt::AlignRight));
        }
        // Padding after the last filled cell is dropped, so a row whose cells are all empty
        // becomes an empty line.
        linhas << semBrancosAoFim(celulas.join(u' '));
    }
    return linhas.join(u'\n') + u'\n';
}

void TFormImpr::exportarTexto(const QString &arquivo)
{
    QString erro;
    if (!GravarArquivoGerado(arquivo, textoListagem().toUtf8(), &erro)) throw Excecao(erro);
}

TListagemImpressa TFormImpr::listagem() const
{
    TListagemImpressa l;
    l.titulo = windowTitle();
    const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), EmpresaAtual));
    l.cidadeData = DataPorExtensoRAV(cidade, DataHoraServidor(), false);
    // Same 7 pixels a character as the text listing plus 2 more: a 70 pixel column asks for 12.
    for (const TColunaGrade &c : m_modelo->colunas()) l.colunas << TColunaListagem{c.titulo, std::max(1, c.largura / 7) + 2};
    l.linhas = m_modelo->rowCount();
    const TModeloDataSet *modelo = m_modelo;
    // The closure keeps the model's pointer, not its cells. The listing must be used while this
    // window lives and before the query changes, since linhas was counted above.
    l.valor = [modelo](int linha, int coluna) { return modelo->data(modelo->index(linha, coluna)).toString(); };
    return l;
}

int TFormImpr::imprimir(QPrinter *impressora, QStringList *textos)
{
    const TListagemImpressa l = listagem();
    // The columns decide the orientation, and the printer needs its page layout before the painter
    // begins, because begin opens the first page with the layout then in force.
    const TDisposicaoListagem d = DisporColunasListagem(l.colunas);
    impressora->setFullPage(true);
    impressora->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), d.orientacao, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    // Raised before the grid is disabled, so there is nothing to restore on this way out.
    if (!p.begin(impressora)) throw Excecao(QStringLiteral("Não foi possível iniciar a impressão."));
    p.setPen(Qt::black);
    // the grid stays still while the pages are drawn
    DBGrid1->setEnabled(false);
    TPaginaDesenhada pagina(p, *impressora, TPaginaDesenhada::Unidade::Centimetro, textos);
    try {
        DesenharListagem(pagina, l, d);
    } catch (...) {
        DBGrid1->setEnabled(true);
        throw;
    }
    DBGrid1->setEnabled(true);
    p.end();
    return pagina.paginasDispositivo();
}

void TFormImpr::tbImprimirClick()
{
    // the A4 preview of the drawn reports, maximised for the listing
    TPreviaA4 previa(windowTitle(), DisporColunasListagem(listagem().colunas).orientacao, [this](QPrinter *i) {
        try {
            imprimir(i);
        } catch (const std::exception &e) {
            TratarExcecaoAplicacao(e);
        }
    }, this);
    previa.setWindowState(Qt::WindowMaximized);
    previa.exec();
}

void TFormImpr::tbExportarClick()
{
    // the framework's export (spreadsheet or text), proposed on the desktop as
    // "Carteira <dd-MM-yyyy hhmmss>"
    try {
        TFonteDataSet fonte(Query1);
        ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Carteira ")));
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
    }
}

void RegistrarFormImpr()
{
    // Each call makes a window without a Qt parent, owned by the returned pointer and destroyed
    // with it.
    DefinirCriadorFormImpr([]() -> std::unique_ptr<IFormImpr> { return std::make_unique<TFormImpr>(); });
}
