/*
 * Keeps a list of proposals in m_lista and paints it in the upper grid, with the items of the
 * current row in the lower one. Clicks, double clicks and the typed quantity change m_lista first,
 * and the row is then redrawn from it, so the grid is a view and not the source of what gets
 * approved. Showing the window reads the list; applying takes the marked rows, approves them as a
 * batch and reads the list again. Grid row numbers serve directly as positions in m_lista, so both
 * must stay in the same order.
 */
#include "production/baskets/window/FormCestaPropAprov.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/grid/GridCustomizado.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves both as the mark of a row and as the state of the check column's title, which
// CliqueTitulo compares with it.
const QString kMarcaAprov = QStringLiteral("X");

QString DinheiroAprov(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// In-place editing is off, so nothing typed can stay in a cell without passing through m_lista.
// The parent widget owns the grid.
QTableWidget *GradeAprov(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// The cell has no owner until setItem hands it to a table, which then deletes it when it is
// replaced or its row is removed.
QTableWidgetItem *CelulaAprov(const QString &texto, bool direita = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFormCestaPropAprov::TFormCestaPropAprov(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCestaPropAprov"));
    setWindowTitle(QStringLiteral("Aprovação de Proposta Cesta Básica"));
    definirKeyPreview(true);
    criarTela();
}

void TFormCestaPropAprov::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "Se&lecionar", "Seleciona as propostas pendentes"},
                                           {"ToolButton3", "&Aplicar", "Aprova as propostas marcadas"},
                                           SeparadorBarra, BotaoAjuda, BotaoSair}));
    // Handlers are tied to buttons by name, so a renamed button must change here, in the
    // BotaoBarra lookups and in the bar's own list together.
    LigarBotoesBarra<TFormCestaPropAprov>(this, {{"tbSelecionar", &TFormCestaPropAprov::SelecionarPropostas},
                                                 {"ToolButton3", &TFormCestaPropAprov::ToolButton3Click}});
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("ToolButton3"))) protegerAcao(b, TDireito::Alterar);
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbSelecionar"))) declararSemGravacao(b);
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbAjuda")))
        connect(b, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbSair"))) connect(b, &QToolButton::clicked, this, &QWidget::close);

    auto *titulo = new QLabel(QStringLiteral("APROVAÇÃO PROPOSTA CESTA BÁSICA [V13.7.11.1]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *divisor = new QSplitter(Qt::Vertical, corpo());
    auto *grpProp = new QGroupBox(QStringLiteral("Propostas"), divisor);
    auto *lp = new QVBoxLayout(grpProp);
    // The order of these titles fixes the column numbers: mostrarLinha fills by the same indexes,
    // and ColunaMarca (0) and ColunaQtProduz (4) point into it. A column inserted before
    // "Qt.Produz" would send its click to the wrong place unless all of them move.
    DBGridNF = GradeAprov(grpProp, "DBGridNF",
                     {QStringLiteral(" "), QStringLiteral("Código"), QStringLiteral("Dt.Lan"), QStringLiteral("Proposta"), QStringLiteral("Qt.Produz"),
                      QStringLiteral("Valor"), QStringLiteral("%Desc"), QStringLiteral("Vl.Ven"), QStringLiteral("Pl.Pag"), QStringLiteral("Cliente"),
                      QStringLiteral("Vendedor")});
    DBGridNF->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    DBGridNF->setColumnWidth(ColunaMarca, 24);
    lp->addWidget(DBGridNF);
    auto *grpItens = new QGroupBox(QStringLiteral("Itens"), divisor);
    auto *li = new QVBoxLayout(grpItens);
    DBGridItens = GradeAprov(grpItens, "DBGridItens",
                        {QStringLiteral("Cód.Produto"), QStringLiteral("Produto"), QStringLiteral("Valor"), QStringLiteral("%Desc"),
                         QStringLiteral("Vl.Ven"), QStringLiteral("Qtde")});
    DBGridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    li->addWidget(DBGridItens);
    l->addWidget(divisor, 1);

    connect(DBGridNF, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    connect(DBGridNF, &QTableWidget::cellClicked, this, [this](int linha, int coluna) { cliqueCelula(linha, coluna); });
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { CliqueTitulo(coluna); });
    // Space flips a proposal once as the double click does
    TGridCustomizado::DaGrade(DBGridNF)->DefinirColunaMarcacao(0, [this](int linha) { AlternarMarca(linha); }, [this] { CliqueTitulo(0); });
    // Also fires when the current cell moves along the same row; mostrarItens filters that out.
    connect(DBGridNF, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
}

void TFormCestaPropAprov::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
    // the rights are the menu key's, known once the window is shown
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("ToolButton3"))) b->setEnabled(permiteAcao(TDireito::Alterar));
    ExecutarTratandoExcecao([this] { SelecionarPropostas(); });
}

// Rereads the list for the logged-in user's employee. The inner block ends the wait notice before
// the grid is redrawn. The title goes back to blank, so the next click on it marks every row
// instead of unmarking.
void TFormCestaPropAprov::SelecionarPropostas()
{
    {
        TAguardeProcessando aguarde;
        m_lista.Selecionar(FuncionarioUsuarioLogado());
    }
    if (QTableWidgetItem *t = DBGridNF->horizontalHeaderItem(ColunaMarca)) t->setText(QStringLiteral(" "));
    mostrarLista();
}

// Repaints everything and puts the current row back on the first one. The grid's signals are
// blocked meanwhile, or filling it could trigger mostrarItens halfway; it is called once at the
// end instead.
void TFormCestaPropAprov::mostrarLista()
{
    const QSignalBlocker bloqueio(DBGridNF);
    DBGridNF->setRowCount(m_lista.tamanho());
    for (int r = 0; r < m_lista.tamanho(); ++r) mostrarLinha(r);
    if (m_lista.tamanho() > 0) DBGridNF->setCurrentCell(0, 1);
    // No code computed in mostrarItens is -1 for an empty list, which gives 0, so this forces the
    // items to be read again even when the first proposal is the one already shown.
    m_propostaItens = -1;
    mostrarItens();
}

// Builds new cells for row r from m_lista; setItem deletes the old ones, so no pointer to a cell
// may be kept across a call.
void TFormCestaPropAprov::mostrarLinha(int r)
{
    const LinhaAprovacaoProposta &p = m_lista.linhas()[r];
    QFont negrito = DBGridNF->font();
    negrito.setBold(true);
    DBGridNF->setItem(r, 0, CelulaAprov(p.marcada ? kMarcaAprov : QStringLiteral(" ")));
    DBGridNF->setItem(r, 1, CelulaAprov(QString::number(p.cbpropcod), true));
    DBGridNF->setItem(r, 2, CelulaAprov(p.dtlan));
    DBGridNF->setItem(r, 3, CelulaAprov(p.cbpropdes));
    DBGridNF->setItem(r, 4, CelulaAprov(QString::number(p.qtproduz), true));
    DBGridNF->setItem(r, 5, CelulaAprov(DinheiroAprov(p.cbpropvl), true));
    DBGridNF->setItem(r, 6, CelulaAprov(DinheiroAprov(p.percdesc), true));
    QTableWidgetItem *total = CelulaAprov(DinheiroAprov(p.total), true);
    total->setFont(negrito);
    DBGridNF->setItem(r, 7, total);
    DBGridNF->setItem(r, 8, CelulaAprov(p.plpgdes));
    DBGridNF->setItem(r, 9, CelulaAprov(p.clides));
    DBGridNF->setItem(r, 10, CelulaAprov(p.rcades));
}

// m_propostaItens remembers whose items are shown. Going from column 1 to column 4 of one row
// gives the same code and returns without a query; with no current row the code is 0 and the grid
// is just emptied.
void TFormCestaPropAprov::mostrarItens()
{
    const int r = DBGridNF->currentRow();
    const int cod = r >= 0 && r < m_lista.tamanho() ? m_lista.linhas()[r].cbpropcod : 0;
    if (cod == m_propostaItens) return;
    m_propostaItens = cod;
    DBGridItens->setRowCount(0);
    if (cod <= 0) return;
    ExecutarTratandoExcecao([this, cod] {
        const QList<ItemAprovacaoProposta> itens = TListaAprovacaoProposta::Itens(cod);
        DBGridItens->setRowCount(int(itens.size()));
        for (int k = 0; k < itens.size(); ++k) {
            const ItemAprovacaoProposta &i = itens[k];
            DBGridItens->setItem(k, 0, CelulaAprov(QString::number(i.procod), true));
            DBGridItens->setItem(k, 1, CelulaAprov(i.prodes));
            DBGridItens->setItem(k, 2, CelulaAprov(DinheiroAprov(i.vl), true));
            DBGridItens->setItem(k, 3, CelulaAprov(DinheiroAprov(i.percdesc), true));
            DBGridItens->setItem(k, 4, CelulaAprov(DinheiroAprov(i.vlven), true));
            DBGridItens->setItem(k, 5, CelulaAprov(FormatarNumero(QStringLiteral("#,##0.##"), i.qtde), true));
        }
    });
}

int TFormCestaPropAprov::linhaDaProposta(int cbpropcod) const
{
    for (int r = 0; r < m_lista.tamanho(); ++r)
        if (m_lista.linhas()[r].cbpropcod == cbpropcod) return r;
    return -1;
}

void TFormCestaPropAprov::AlternarMarca(int linha)
{
    if (linha < 0 || linha >= m_lista.tamanho()) return;
    m_lista.AlternarMarca(linha);
    mostrarLinha(linha);
}

// The title's text is the toggle, not the rows' marks: blank turns to "X" and marks all, the next
// click turns it back and unmarks all. Rows unmarked by hand in between leave the title at "X", so
// the following click still unmarks.
void TFormCestaPropAprov::CliqueTitulo(int coluna)
{
    if (coluna == ColunaMarca) {
        QTableWidgetItem *t = DBGridNF->horizontalHeaderItem(ColunaMarca);
        const bool marcar = !t || t->text() != kMarcaAprov;
        if (t) t->setText(marcar ? kMarcaAprov : QStringLiteral(" "));
        {
            TAguardeProcessando aguarde;
            m_lista.MarcarTodas(marcar);
        }
        mostrarLista();
        return;
    }
    BuscarNaColunaTabela(DBGridNF, coluna, QStringLiteral("Busca"), QStringLiteral("Documento não encontrado."));
}

// Cancelling the question leaves the quantity as it was, while OK passes the text on unparsed,
// even when empty.
void TFormCestaPropAprov::cliqueCelula(int linha, int coluna)
{
    if (coluna != ColunaQtProduz || linha < 0 || linha >= m_lista.tamanho()) return;
    bool ok = false;
    const QString resposta = QInputDialog::getText(this, QStringLiteral("Produção"), QStringLiteral("Informe a qtde a ser produzida:"),
                                                   QLineEdit::Normal, QString::number(m_lista.linhas()[linha].qtproduz), &ok);
    if (ok) DefinirQtProduz(linha, resposta);
}

// The row is redrawn from m_lista, so the cell shows the quantity the list holds rather than the
// text typed.
void TFormCestaPropAprov::DefinirQtProduz(int linha, const QString &resposta)
{
    if (linha < 0 || linha >= m_lista.tamanho()) return;
    m_lista.DefinirQtProduz(linha, resposta);
    mostrarLinha(linha);
}

// The right is checked here as well as on the button, since this public method can be called
// without it. The marked proposals are copied out before the question and the batch, so rereading
// the list afterwards doesn't disturb them.
void TFormCestaPropAprov::ToolButton3Click()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<PropostaMarcada> marcadas = m_lista.Marcadas();
    if (marcadas.isEmpty()) {
        MostrarMensagem(kMarqueAsPropostas, tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a(s) proposta(s)?"), tmConfirmacao) != mrYes) return;
    ResultadoLote r;
    {
        TAguardeProcessando aguarde;
        r = AprovacaoProposta::AprovarLote(marcadas);
    }
    // Reading again before the messages means the list behind them is already current. Failures,
    // if there are some, come first; the count follows in every case, even when it is 0.
    ExecutarTratandoExcecao([this] { SelecionarPropostas(); });
    if (!r.falhas.isEmpty())
        MostrarMensagem(QStringLiteral("Propostas não aprovadas:\r\n") + r.falhas.join(QStringLiteral("\r\n")), tmAdvertencia);
    MostrarMensagem(QStringLiteral("Número de propostas aprovadas: ") + QString::number(r.aprovadas), tmInformacao);
}
