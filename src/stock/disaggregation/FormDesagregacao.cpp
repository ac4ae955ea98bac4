/*
 * Shows three linked grids, invoices, items and cuts, and disaggregates the invoices marked with
 * X. Selecting reads the invoice list and shows its first row; a change of invoice row reloads the
 * items, and a change of item row reloads the cuts. m_nota and m_itens hold the invoice on display
 * and are set together, since the cuts are looked up with both. The marks live in the check field
 * of QueryFornNF, and the release, Escape and closing all read them through Marcadas. A completed
 * release closes the list and reads it again.
 */
#include "stock/disaggregation/FormDesagregacao.h"

#include "framework/forms/FormAguarde.h"
#include "framework/grid/PintorGrade.h"
#include <functional>

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *BotaoDesag(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// Creates the grid with no rows and one column per title; whoever fills it must give the texts in
// the order of these titles.
QTableWidget *GradeDesag(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

QString DinheiroDesag(const Decimal &d) { return d.paraTextoBR(2); }
// Keeps the decimals that the number has, with a decimal comma, while money is fixed at 2.
QString QtdeDesag(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

// Asks for the colour of the row each time a cell is painted, so the colour follows the current
// item list and is not stored in the cells.
class TPintorItensDesag : public TPintorGrade {
public:
    TPintorItensDesag(std::function<QColor(int)> cor, QObject *pai) : TPintorGrade(pai), m_cor(std::move(cor)) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        PintarCelulaGrade(pintor, opcao, indice, m_cor(indice.row()));
    }

private:
    std::function<QColor(int)> m_cor;
};

} // namespace

// DSFornNF takes the address of QueryFornNF, which is declared before it in the class and
// therefore already constructed. The grids must exist before the connections at the end.
TFormDesagregacao::TFormDesagregacao(QWidget *pai) : TFormBase(pai), DSFornNF(&QueryFornNF)
{
    setObjectName(QStringLiteral("FormDesagregacao"));
    setWindowTitle(QStringLiteral("Desagregação"));
    QueryFornNF.nome = QStringLiteral("QueryFornNF");
    DSFornNF.definirAutoEdicao(false);
    QueryFornNF.definirCampo(QStringLiteral("vl")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(kTituloDesagregacao, this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbSelecionar = BotaoDesag(this, "tbSelecionar", QStringLiteral("&Selecionar"), QStringLiteral("Seleciona Entradas"));
    tbLiberar = BotaoDesag(this, "tbLiberar", QStringLiteral("&Liberar"), QStringLiteral("Libera Produtos Bloqueados"));
    tbSair = BotaoDesag(this, "tbSair", QStringLiteral("&Sair"), QString());
    for (QToolButton *b : {tbSelecionar, tbLiberar, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);
    DBGridFornNF = new QTableView(this);
    DBGridFornNF->setObjectName(QStringLiteral("DBGridFornNF"));
    DBGridFornNF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The check field has to stay the first column, because tbSelecionarClick names the marking
    // column by its index, 0.
    VincularGrade(DBGridFornNF, &DSFornNF,
                  {{QStringLiteral("check"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("nfdtemi"), QStringLiteral("Dt.Emissão"), 80, {}, true},
                   {QStringLiteral("nfcod"), QStringLiteral("Cód.NF"), 70, {}, true},
                   {QStringLiteral("nfnum"), QStringLiteral("Núm.NF"), 70, {}, true},
                   {QStringLiteral("nfserie"), QStringLiteral("Série.NF"), 50, {}, true},
                   {QStringLiteral("parcod"), QStringLiteral("Cód.Forn"), 70, {}, true},
                   {QStringLiteral("parfan"), QStringLiteral("Fornecedor"), 200, {}, true},
                   {QStringLiteral("vl"), QStringLiteral("Valor"), 90, {}, true},
                   {QStringLiteral("opnf"), QStringLiteral("Operação"), 80, {}, true},
                   {QStringLiteral("qtitemnf"), QStringLiteral("Qt.Itens.NF"), 70, {}, true},
                   {QStringLiteral("qtitem"), QStringLiteral("Qt.Itens.Desag"), 80, {}, true}});
    GridCustomizado = new TGridCustomizado(DBGridFornNF);
    v->addWidget(DBGridFornNF);
    DBGridItens = GradeDesag(this, "DBGridItens",
                             {QStringLiteral("Cód.Pro"), QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                              QStringLiteral("Valor"), QStringLiteral("Qtde"), QStringLiteral("Mult"), QStringLiteral("Vl Unit"),
                              QStringLiteral("Vlr Ult Entr"), QStringLiteral("Custo Futuro"), QStringLiteral("Custo Real (Atual)")});
    v->addWidget(DBGridItens);
    v->addWidget(new QLabel(QStringLiteral("Cortes"), this));
    DBGrid1 = GradeDesag(this, "DBGrid1",
                         {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Qt.Entrada"), QStringLiteral("%.Desag"),
                          QStringLiteral("Qt.Desag"), QStringLiteral("Custo.Compra"), QStringLiteral("Custo.Real")});
    v->addWidget(DBGrid1);
    // items whose product has cuts are drawn in blue by the common cell painter
    DBGridItens->setItemDelegate(new TPintorItensDesag([this](int linha) { return CorItem(linha); }, DBGridItens));
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(tbLiberar, &QToolButton::clicked, this, [this] { tbLiberarClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    // A view has a selection model only after it is given a model, and a new model brings a new
    // one, so this connection has to come after the grid is bound.
    connect(DBGridFornNF->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { MostrarItens(atual.row()); });
    // The signal also comes when only the column changes, so moving sideways along an item reads
    // its cuts again.
    connect(DBGridItens, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarCortes(linha); });
    declararSemGravacao(tbSelecionar);
    protegerAcao(tbLiberar, TDireito::Alterar);
    // Stays disabled until tbSelecionarClick has found invoices.
    tbLiberar->setEnabled(false);
}

void TFormDesagregacao::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    tbSelecionarClick();
}

// Reads the list afresh, which discards the marks. The parameters follow the placeholders of
// SQLNotasDesagregacao: the logged company is :0 and the employee :1.
void TFormDesagregacao::tbSelecionarClick()
{
    QueryFornNF.fechar();
    QueryFornNF.definirSQL(SQLNotasDesagregacao());
    QueryFornNF.definirParametros(QVariantList{EmpresaAtual, FuncionarioUsuarioLogado()});
    QueryFornNF.abrir();
    GridCustomizado->DefinirColunaMarcacao(0);
    // Both conditions are needed: the row count alone would enable the button for a user without
    // the right to alter.
    tbLiberar->setEnabled(QueryFornNF.quantidadeRegistros() > 0 && permiteAcao(TDireito::Alterar));
    // With an empty list, -1 makes MostrarItens clear the lower grids and stop.
    MostrarItens(QueryFornNF.quantidadeRegistros() > 0 ? 0 : -1);
}

// Reads the dataset, not the grid selection, and answers the invoice codes in list order. A closed
// list gives no marks, so Escape and closing then ask nothing.
QList<int> TFormDesagregacao::Marcadas() const
{
    QList<int> r;
    if (!QueryFornNF.ativo()) return r;
    const TCampo *chk = QueryFornNF.localizarCampo(QStringLiteral("check"));
    const TCampo *cod = QueryFornNF.localizarCampo(QStringLiteral("nfcod"));
    if (!chk || !cod) return r;
    for (int i = 0; i < QueryFornNF.quantidadeRegistros(); ++i)
        if (QueryFornNF.valorNaPosicao(i, *chk).toString().trimmed() == QLatin1String("X")) r << QueryFornNF.valorNaPosicao(i, *cod).toInt();
    return r;
}

// A row outside m_itens is black, so a repaint while the list is being changed does not read past
// its end.
QColor TFormDesagregacao::CorItem(int linha) const
{
    return linha >= 0 && linha < m_itens.size() && m_itens[linha].cortes > 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

// Everything about the previous invoice is cleared before the row is checked, so an invalid row
// leaves both lower grids empty and m_nota at 0.
void TFormDesagregacao::MostrarItens(int linhaNota)
{
    DBGridItens->setRowCount(0);
    DBGrid1->setRowCount(0);
    m_itens.clear();
    m_nota = 0;
    const TCampo *cod = QueryFornNF.ativo() ? QueryFornNF.localizarCampo(QStringLiteral("nfcod")) : nullptr;
    if (!cod || linhaNota < 0 || linhaNota >= QueryFornNF.quantidadeRegistros()) return;
    m_nota = QueryFornNF.valorNaPosicao(linhaNota, *cod).toInt();
    m_itens = ItensDesagregacao(m_nota);
    // Blocked until the method returns, so that setCurrentCell below does not emit
    // currentCellChanged. The cuts of the first item are then read once, by the direct call to
    // MostrarCortes.
    const QSignalBlocker bloqueio(DBGridItens);
    DBGridItens->setRowCount(static_cast<int>(m_itens.size()));
    for (int r = 0; r < m_itens.size(); ++r) {
        const TItemDesagregacao &i = m_itens[r];
        // The texts are in the order of the DBGridItens titles set in the constructor; a column
        // added in one place must be added in the other.
        const QStringList t{QString::number(i.produto), i.referencia, i.descricao, i.embalagemDes, DinheiroDesag(i.valor), QtdeDesag(i.qtde), QtdeDesag(i.mult),
                            DinheiroDesag(i.vlUnit), DinheiroDesag(i.vlUltEntr), DinheiroDesag(i.custoFuturo), DinheiroDesag(i.custoReal)};
        for (int c = 0; c < t.size(); ++c) {
            auto *item = new QTableWidgetItem(t[c]);
            DBGridItens->setItem(r, c, item);
        }
    }
    if (!m_itens.isEmpty()) {
        DBGridItens->setCurrentCell(0, 0);
        MostrarCortes(0);
    }
}

// The grid row is used directly as the index in m_itens, so the grid must keep the order in which
// MostrarItens filled it. Row -1, which the grid reports when it has no current cell, only clears
// the cuts.
void TFormDesagregacao::MostrarCortes(int linhaItem)
{
    DBGrid1->setRowCount(0);
    if (linhaItem < 0 || linhaItem >= m_itens.size()) return;
    const QList<TCorteDesagregacao> cortes = CortesDesagregacao(m_nota, m_itens[linhaItem].produto);
    DBGrid1->setRowCount(static_cast<int>(cortes.size()));
    for (int r = 0; r < cortes.size(); ++r) {
        const TCorteDesagregacao &c = cortes[r];
        const QStringList t{QString::number(c.produto), c.descricao, QtdeDesag(c.qtdeEntrada), QtdeDesag(c.percentual), QtdeDesag(c.qtde), DinheiroDesag(c.custoCompra),
                            DinheiroDesag(c.custoReal)};
        for (int k = 0; k < t.size(); ++k) DBGrid1->setItem(r, k, new QTableWidgetItem(t[k]));
    }
}

// Closing the query also drops the marks, so the window can then be closed without a question. The
// exit button is enabled here because a completed release arrives with it still disabled.
void TFormDesagregacao::fecharLista()
{
    QueryFornNF.fechar();
    DBGridItens->setRowCount(0);
    DBGrid1->setRowCount(0);
    m_itens.clear();
    tbLiberar->setEnabled(false);
    tbSair->setEnabled(true);
}

void TFormDesagregacao::tbLiberarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QList<int> notas = Marcadas();
    // Checked before the confirmation, so the user is not asked about an empty set and
    // DesagregarNotas does not get an empty list.
    if (notas.isEmpty()) {
        MostrarMensagem(kMensagemMarqueEntradas, tmAdvertencia);
        return;
    }
    int feitas = 0;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desagregar as notas?"), tmConfirmacao) == mrYes) {
        tbSair->setEnabled(false);
        TAguardeProcessando aguarde;   // closed before any message
        for (int nota : notas) {
            try {
                // One invoice per call, each adding 1 to feitas. When an invoice fails, the loop
                // ends there and those before it remain disaggregated.
                feitas += DesagregarNotas({nota}, FuncionarioUsuarioLogado(), this);
            } catch (const Excecao &e) {
                tbSair->setEnabled(true);
                // The aguarde object is still in scope inside the catch, so the wait window is
                // closed explicitly before the message appears.
                FecharAguarde();
                MostrarMensagem(e.mensagem(), tmAdvertencia);
                return;
            }
        }
    }
    MostrarMensagem(QStringLiteral("Notas desagregadas: ") + QString::number(feitas), tmInformacao);
    fecharLista();
    tbSelecionarClick();
}

// With marks present, Escape asks whether to give up, and the key is zeroed so that it counts as
// handled whatever the answer. Without marks, Escape goes to the base form like the other keys.
void TFormDesagregacao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && !Marcadas().isEmpty()) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) fecharLista();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// The exit button also ends up here through close(). With marks present, cancel keeps the window
// open and the list untouched, yes runs the release first, and another answer closes without it.
void TFormDesagregacao::closeEvent(QCloseEvent *evento)
{
    if (!Marcadas().isEmpty()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja atualizar o estoque dos produtos antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            evento->ignore();
            return;
        }
        if (r == mrYes) tbLiberarClick();
    }
    // tbLiberarClick opens the list again after a completed release, so the query has to be closed
    // after it and not before.
    QueryFornNF.fechar();
    TFormBase::closeEvent(evento);
}
