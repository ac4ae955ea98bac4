/*
 * Maintains the special payment plans of one customer, and lists and prints the customers that
 * have such plans. AbrirCliente loads the plans into m_planos, the in-memory list shown by
 * DBGridCol; in alteration state SairPlano brings a plan into the edit area and GravarLinha puts
 * the typed line back into that list. Edited lines reach the database when gravar writes the whole
 * list, while descartar drops them by reading the stored plans again. On the second page
 * bbSelecionarClick fills GridClientes together with g_ultimaListagem and g_vendedor, which
 * printing then uses, so a selection has to come before a print.
 */
#include "pricing/promotions/FormCliPP.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adapter that lets the generic CRUD control drive the form; it keeps no state besides the form
// pointer, which it does not own. Incluir is empty because new plans are typed while altering the
// customer, not through a separate insertion.
class TControleCliPP : public TControleCRUD {
public:
    explicit TControleCliPP(TFormCliPP *j) : TControleCRUD(nullptr), m_j(j) {}
    void Incluir() override {}
    void Alterar() override { m_j->tbAlterarClick(); }
    void Gravar() override
    {
        // Gravar returns void, so a refused or failed save can be reported only by throwing; a
        // plain return would look like a successful save to the caller.
        if (!m_j->gravar()) throw Abortar();
    }
    void Cancelar() override { m_j->descartar(); }
    // Closing discards in the same way as cancelling: lines not yet saved are replaced by the
    // stored ones.
    void Fechar() override { m_j->descartar(); }
    void Abrir() override {}
    bool PossuiRegistro() const override { return m_j->ExisteRegistro(); }

private:
    TFormCliPP *m_j;
};

QLineEdit *editCliPP(QWidget *pai, const char *nome, int largura, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setMaximumWidth(largura);
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QToolButton *botaoCliPP(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Key filter for numeric fields: a rejected key is replaced by a null QChar. Characters below 0x20
// pass, so that Backspace and Enter keep working. It judges one typed character at a time, not the
// finished text.
void filtrarDigitosCliPP(QLineEdit *e, bool pontoVirgula, bool virgula)
{
    InstalarRotinaTecla(e, [e, pontoVirgula, virgula](QChar &t) {
        if (t.unicode() < 0x20 || t.isDigit()) return;
        if (pontoVirgula && t == QLatin1Char(';')) return;
        // The comma passes only while the text has none: with "2,5" in the field a second comma is
        // dropped, while further digits still enter.
        if (virgula && t == QLatin1Char(',') && !e->text().contains(QLatin1Char(','))) return;
        t = QChar();
    });
}

QString textoCliPP2(const Decimal &d) { return d.paraTextoBR(2); }

struct TListagemCliPP {
    QStringList cabecalho;
    QList<QStringList> linhas;
};
// Rows of the last selection, with the same cell texts as GridClientes. They live outside the form
// because the report function is registered without a form instance and has no other way to reach
// them.
TListagemCliPP g_ultimaListagem;
// Seller name taken at the moment of the selection, so the printed heading matches the listed
// customers even if the seller edit is changed afterwards.
QString g_vendedor;

} // namespace

TFormCliPP::TFormCliPP(QWidget *pai) : TFormBaseCRUD(QStringLiteral("formclipp"), pai)
{
    setObjectName(QStringLiteral("FormCliPP"));
    setWindowTitle(QStringLiteral("Manutenção dos Planos de Pagamentos do Cliente"));
    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, SeparadorBarra, BotaoAjuda, BotaoSair});
    layout->addWidget(ToolBar1);
    // Toolbar buttons are tied to methods by object name, so a name here has to match a button
    // created by CriarBarraCadastro above.
    LigarBotoesBarra<TFormCliPP>(this, {{"tbAlterar", &TFormCliPP::tbAlterarClick},
                                        {"tbGravar", &TFormCliPP::tbGravarClick},
                                        {"tbExcluir", &TFormCliPP::tbExcluirClick},
                                        {"tbBuscar", &TFormCliPP::tbBuscarClick},
                                        {"tbAjuda", &TFormCliPP::tbAjudaClick},
                                        {"tbSair", &TFormCliPP::tbSairClick}});
    auto *titulo = new QLabel(QStringLiteral("Planos de Pagamento do Cliente"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(titulo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *planos = new QWidget(PageControl1);
    auto *lp = new QVBoxLayout(planos);
    auto *cab = new QGridLayout;
    PanelCodigo = new QLabel(planos);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    EditAux = editCliPP(planos, "EditAux", 0);
    EditAux->setVisible(false);
    EditCliDes = editCliPP(planos, "EditCliDes", 0, true);
    cab->addWidget(new QLabel(QStringLiteral("Cliente"), planos), 0, 0);
    cab->addWidget(PanelCodigo, 0, 1);
    cab->addWidget(EditCliDes, 0, 2);
    lp->addLayout(cab);

    GroupColunas = new QGroupBox(QStringLiteral("Colunas Especiais"), planos);
    GroupColunas->setObjectName(QStringLiteral("GroupColunas"));
    auto *g = new QGridLayout(GroupColunas);
    Edit1 = editCliPP(GroupColunas, "Edit1", 90);
    // Eight digits at most, so the largest code, 99999999, still fits an int in the toInt
    // conversions done later.
    Edit1->setMaxLength(8);
    bbPP = botaoCliPP(GroupColunas, "bbPP");
    EditPPDes = editCliPP(GroupColunas, "EditPPDes", 0, true);
    Edit2 = editCliPP(GroupColunas, "Edit2", 90);
    Edit2->setMaxLength(8);
    bbCLP = botaoCliPP(GroupColunas, "bbCLP");
    EditCLPDes = editCliPP(GroupColunas, "EditCLPDes", 0, true);
    EditQtdeDias = editCliPP(GroupColunas, "EditQtdeDias", 70, true);
    Edit3 = editCliPP(GroupColunas, "Edit3", 50);
    Edit4 = editCliPP(GroupColunas, "Edit4", 200);
    Edit8 = editCliPP(GroupColunas, "Edit8", 70);
    Edit5 = editCliPP(GroupColunas, "Edit5", 80);
    Edit6 = editCliPP(GroupColunas, "Edit6", 80);
    Edit7 = editCliPP(GroupColunas, "Edit7", 70);
    TCompCtrl::Create(Edit1)->SomenteNumeros();
    TCompCtrl::Create(Edit2)->SomenteNumeros();
    // Edit4 and Edit8 take digits and semicolons, as in "30;60;90"; Edit5 and Edit6 take digits
    // and one decimal comma, as in "2,5".
    filtrarDigitosCliPP(Edit4, true, false);
    filtrarDigitosCliPP(Edit8, true, false);
    filtrarDigitosCliPP(Edit5, false, true);
    filtrarDigitosCliPP(Edit6, false, true);
    // Edit7 is the last field of the line, and Enter in it stores the line through GravarLinha, so
    // it handles Enter itself. The key is cleared before the call so that it is not processed a
    // second time once the line is stored and focus is back on Edit1.
    DeclararEnterProprio(Edit7);
    InstalarRotinaTecla(Edit7, [this](QChar &t) {
        if (t == QChar(Tecla::Enter)) {
            t = QChar();
            ExecutarGravacao([this] { GravarLinha(); });
            return;
        }
        if (t.unicode() >= 0x20 && !t.isDigit()) t = QChar();
    });
    int c = 0;
    auto rotulo = [&](const char *texto, int linha, int coluna) { g->addWidget(new QLabel(QString::fromUtf8(texto), GroupColunas), linha, coluna); };
    rotulo("Plano de Pagamento", 0, 0);
    g->addWidget(Edit1, 1, 0);
    g->addWidget(bbPP, 1, 1);
    g->addWidget(EditPPDes, 1, 2);
    rotulo("Coluna", 0, 3);
    g->addWidget(Edit2, 1, 3);
    g->addWidget(bbCLP, 1, 4);
    g->addWidget(EditCLPDes, 1, 5);
    rotulo("Qtde. Dias", 0, 6);
    g->addWidget(EditQtdeDias, 1, 6);
    rotulo("Tipo", 2, 0);
    g->addWidget(Edit3, 3, 0);
    rotulo("Condições (Parc.)", 2, 2);
    g->addWidget(Edit4, 3, 2);
    rotulo("Prazo Médio", 2, 3);
    g->addWidget(Edit8, 3, 3);
    rotulo("% C. Fin.", 2, 4);
    g->addWidget(Edit5, 3, 4);
    rotulo("% Desc.", 2, 5);
    g->addWidget(Edit6, 3, 5);
    rotulo("Qtde. Dias Prorr.", 2, 6);
    g->addWidget(Edit7, 3, 6);
    Q_UNUSED(c);
    lp->addWidget(GroupColunas);
    // leaving the edit area clears it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        if (antes && GroupColunas->isAncestorOf(antes) && depois && !GroupColunas->isAncestorOf(depois) && isAncestorOf(depois)) limparArea();
    });
    DBGridCol = new QTableWidget(0, 9, planos);
    DBGridCol->setObjectName(QStringLiteral("DBGridCol"));
    DBGridCol->setHorizontalHeaderLabels({QStringLiteral("Plano de Pagamento"), QStringLiteral("Coluna do Livro de Preços"), QStringLiteral("Dias"),
                                          QStringLiteral("Tipo"), QStringLiteral("Condições (Parc.)"), QStringLiteral("Prazo Médio"),
                                          QStringLiteral("Perc. Fin."), QStringLiteral("Desc."), QStringLiteral("Prorrog.")});
    DBGridCol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridCol->setSelectionBehavior(QAbstractItemView::SelectRows);
    lp->addWidget(DBGridCol, 1);
    PageControl1->addTab(planos, QStringLiteral("Planos"));

    // the listing page
    auto *lista = new QWidget(PageControl1);
    auto *ll = new QVBoxLayout(lista);
    auto *gf = new QGridLayout;
    // One row of the filter table. The edit member holds the address of the form's own pointer, so
    // the loop below can create the widget and store it in EditVen2, EditLocCod and the others. In
    // sqlDes the :0 parameter is the code; in sqlLista it is the description searched with like.
    struct Filtro {
        const char *rotulo, *nome, *des, *botao;
        QLineEdit **edit;
        QString sqlDes, sqlLista;
    };
    const Filtro filtros[] = {
        {"Vendedor", "EditVen2", "EditVen2Des", "bbVen2", &EditVen2, QStringLiteral("select pardes from par join rca on rcaparcod = parcod and parcod=:0"),
         QStringLiteral("select parcod as Código, pardes as Descrição from par join rca on rcaparcod = parcod where pardes like :0 order by pardes")},
        {"Localidade", "EditLocCod", "EditLocDes", "bbLoc", &EditLocCod, QStringLiteral("select locdes from loc where loccod = :0"),
         QStringLiteral("select loccod as Código, locdes as Descrição from loc where locdes like :0 order by locdes")},
        {"Rota", "EditRotaCod", "EditRotaDes", "bbRota", &EditRotaCod, QStringLiteral("select rotades from rota where rotacod = :0"),
         QStringLiteral("select rotacod as Código, rotades as Descrição from rota where rotades like :0 order by rotades")},
        {"Tipo de Cobrança", "EditTcCod", "EditTcDes", "bbTc", &EditTcCod,
         QStringLiteral("select tcdes as descricao from doc join tc on doctccod=tccod and doctipo in ('CPF','CPO') and docsta not in ('BA','RN','EX') "
                        "and tccod =:0 limit 1"),
         QStringLiteral("select distinct tccod as Código, tcdes as Descrição from doc join tc on doctccod=tccod and doctipo in ('CPF','CPO') "
                        "and docsta not in ('BA','RN','EX') where tcdes like :0 order by tcdes")},
        {"Ramo Atividade", "EditRaCod", "EditRaDes", "bbRa", &EditRaCod, QStringLiteral("select rades from ra where racod = :0"),
         QStringLiteral("select racod as Código, rades as Descrição from ra where rades like :0 order by rades")},
        {"Area de Venda", "EditRelAv", "EditRelAvDes", "bbRelAv", &EditRelAv, QStringLiteral("select av_descricao from area_venda where av_codigo = :0"),
         QStringLiteral("select av_codigo as Código, av_descricao as Descrição from area_venda where av_descricao like :0 order by av_descricao")},
    };
    int linha = 0;
    for (const Filtro &f : filtros) {
        *f.edit = editCliPP(lista, f.nome, 90);
        (*f.edit)->setProperty("manterAoLimpar", true);
        TCompCtrl::Create(*f.edit)->SomenteNumeros();
        auto *des = editCliPP(lista, f.des, 0, true);
        des->setProperty("manterAoLimpar", true);
        auto *b = botaoCliPP(lista, f.botao);
        // Ties the code edit, its button and the read-only description, so the six filters share
        // one lookup behaviour and differ only in their SQL.
        VincularLookupCodigo(*f.edit, b, f.sqlDes, f.sqlLista, {des});
        gf->addWidget(new QLabel(QString::fromUtf8(f.rotulo), lista), linha, 0);
        gf->addWidget(*f.edit, linha, 1);
        gf->addWidget(b, linha, 2);
        gf->addWidget(des, linha, 3);
        ++linha;
    }
    ll->addLayout(gf);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), lista);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    bbImprCob = new QPushButton(QStringLiteral("Imprimir"), lista);
    bbImprCob->setObjectName(QStringLiteral("bbImprCob"));
    declararSemGravacao(bbSelecionar);
    declararSemGravacao(bbImprCob);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(bbSelecionar);
    botoes->addWidget(bbImprCob);
    botoes->addStretch(1);
    ll->addLayout(botoes);
    // The 14 columns follow the order of the select list in bbSelecionarClick, which fills cells
    // by position. Changing one side means changing the headings, the select and the loop limit
    // together.
    GridClientes = new QTableWidget(0, 14, lista);
    GridClientes->setObjectName(QStringLiteral("GridClientes"));
    GridClientes->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Fantasia"), QStringLiteral("Fone"),
                                             QStringLiteral("Últ. Compra"), QStringLiteral("Município"), QStringLiteral("UF"), QStringLiteral("Localidade"),
                                             QStringLiteral("Celular"), QStringLiteral("Venc. Limite"), QStringLiteral("Limite"), QStringLiteral("Ramo"),
                                             QStringLiteral("Descrição"), QStringLiteral("Maior Prazo")});
    GridClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    ll->addWidget(new QLabel(QStringLiteral("Clientes"), lista));
    ll->addWidget(GridClientes, 2);
    GridPPEspeciais = new QTableWidget(0, 8, lista);
    GridPPEspeciais->setObjectName(QStringLiteral("GridPPEspeciais"));
    GridPPEspeciais->setHorizontalHeaderLabels({QStringLiteral("Plano"), QStringLiteral("Coluna"), QStringLiteral("Dias"), QStringLiteral("Tipo"),
                                                QStringLiteral("Condição"), QStringLiteral("% Fin."), QStringLiteral("Desconto"), QStringLiteral("Prorrog.")});
    GridPPEspeciais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ll->addWidget(new QLabel(QStringLiteral("PP Especiais"), lista));
    ll->addWidget(GridPPEspeciais, 1);
    PageControl1->addTab(lista, QStringLiteral("Clientes / PP Especiais"));
    layout->addWidget(PageControl1, 1);

    // the column lookup; the plan lookup is bound to the customer (its own handlers)
    VincularLookupCodigo(Edit2, bbCLP, QStringLiteral("select clpdes from clp where clpcod = :0"),
                         QStringLiteral("select clpcod,clpdes from clp where clpdes like :0 order by clpdes"), {EditCLPDes});
    // Added to the lookup binding because the binding fills just the description, while
    // carregarColuna also loads the number of days of the column.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { carregarColuna(Edit2->text().trimmed().toInt()); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ExecutarGravacao([this] { SairPlano(); }); });
    connect(bbPP, &QToolButton::clicked, this, [this] {
        ExecutarGravacao([this] {
            // Temporary edits receive the choice, so cancelling the search leaves Edit1 and the
            // rest of the line as they were.
            QLineEdit codigo, descricao;
            if (!PesquisarCodigoSemFonte({&codigo}, {&descricao}, SqlListaPlanoCliente(), false, true, true, {m_cliente})) return;
            Edit1->setText(codigo.text());
            // Forgets the last handled code, otherwise SairPlano would return at once when the
            // user picks the same plan that was already in Edit1.
            m_planoEntrada.clear();
            SairPlano();
        });
    });
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { ExecutarGravacao([this] { SairCondicao(); }); });
    // The row number is used directly as an index into m_planos, which holds because mostrarPlanos
    // writes the rows in list order and must stay so if the grid is ever sorted. As the plan is
    // already in the list, SairPlano will ask what to do with it.
    connect(DBGridCol, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (estadoAtual != tetAlteracao || l < 0 || l >= m_planos.size()) return;
        Edit1->setText(QString::number(m_planos[l].plano));
        m_planoEntrada.clear();
        ExecutarGravacao([this] { SairPlano(); });
    });
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { bbSelecionarClick(); }); });
    connect(bbImprCob, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { bbImprCobClick(); }); });
    // Passes the new current row. When the customer grid is emptied the row becomes -1, and
    // mostrarPlanosCliente then just clears the lower grid.
    connect(GridClientes, &QTableWidget::currentCellChanged, this, [this](int l) { mostrarPlanosCliente(l); });
}

std::unique_ptr<TControleCRUD> TFormCliPP::CriarControle() { return std::make_unique<TControleCliPP>(this); }

void TFormCliPP::FormCreate(QObject *sender)
{
    TFormBaseCRUD::FormCreate(sender);
    EntrarConsulta();
}

// Derives the enabled state of the screen from the state, m_cliente, m_planos and the user's
// rights, so these members have to be up to date before a state change is requested. Example: in
// consultation, a customer with an empty plan list can be altered but not excluded.
void TFormCliPP::AoMudarEstado(TEstadoTela estado)
{
    const bool alterando = estado == tetAlteracao;
    GroupColunas->setEnabled(alterando);
    // Runs on entering and on leaving alteration, so a half-typed line does not survive from one
    // customer or edit session to the next.
    limparArea();
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbExcluir"))) b->setEnabled(!alterando && !m_planos.isEmpty() && permiteAcao(TDireito::Excluir));
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbAlterar"))) b->setEnabled(!alterando && m_cliente > 0 && permiteAcao(TDireito::Alterar));
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbGravar"))) b->setEnabled(alterando);
}

void TFormCliPP::limparArea()
{
    for (QLineEdit *e : {Edit1, EditPPDes, Edit2, EditCLPDes, EditQtdeDias, Edit3, Edit4, Edit8, Edit5, Edit6, Edit7}) e->clear();
    // Reset along with the fields, so that typing the same plan code again is treated as a new
    // entry by SairPlano.
    m_planoEntrada.clear();
}

// Rebuilds the whole grid from m_planos and has to be called after each change to that list. Row i
// shows element i; a plan 12 described as "30 DIAS" appears as "12 - 30 DIAS".
void TFormCliPP::mostrarPlanos()
{
    DBGridCol->setRowCount(int(m_planos.size()));
    for (int i = 0; i < m_planos.size(); ++i) {
        const TPlanoEspecial &p = m_planos[i];
        const QStringList textos{QString::number(p.plano) + QStringLiteral(" - ") + p.planoDes, QString::number(p.coluna) + QStringLiteral(" - ") + p.colunaDes,
                                 QString::number(p.dias), QString::number(p.tipo), p.condicao, QString::number(p.prazoMedio), textoCliPP2(p.percFin),
                                 textoCliPP2(p.desconto), QString::number(p.prorrogacao)};
        for (int k = 0; k < textos.size(); ++k) DBGridCol->setItem(i, k, new QTableWidgetItem(textos[k]));
    }
}

// Makes a customer current. A code of zero or less leaves the form with no customer and an empty
// list. The name is shown as received, not read again from the database.
void TFormCliPP::AbrirCliente(int cliente, const QString &nome)
{
    m_cliente = cliente;
    EditAux->setText(cliente > 0 ? QString::number(cliente) : QString());
    EditCliDes->setText(nome);
    PanelCodigo->setText(cliente > 0 ? QStringLiteral(" Código => ") + QString::number(cliente) : QString());
    m_planos = cliente > 0 ? LerPlanosEspeciais(cliente) : QList<TPlanoEspecial>();
    mostrarPlanos();
    // Comes last because the buttons depend on the customer and the plans assigned above.
    EntrarConsulta();
}

void TFormCliPP::tbBuscarClick()
{
    // Searching is accepted only in consultation, since switching customer during an alteration
    // would replace the unsaved lines in m_planos.
    if (estadoAtual != tetConsulta) return;
    ExecutarGravacao([this] {
        QLineEdit codigo, nome;
        if (!PesquisarCodigoSemFonte({&codigo}, {&nome},
                                     QStringLiteral("select parcod,pardes,parcnpjcpf as CNPJCPF,parfan as Fantasia from par,cli where pardes like :0 "
                                                    "and parcod = cliparcod order by pardes"),
                                     false))
            return;
        AbrirCliente(codigo.text().toInt(), nome.text());
    });
}

void TFormCliPP::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_cliente <= 0 || estadoAtual != tetConsulta) return;
    EntrarAlteracao();
    // Focus goes to the plan code, where each line starts; this works only after EntrarAlteracao,
    // because the group is disabled in the other states.
    Edit1->setFocus(Qt::OtherFocusReason);
}

// Fills the description and days of a column of the price book. A code that is zero or negative
// clears both fields.
void TFormCliPP::carregarColuna(int coluna)
{
    if (coluna <= 0) {
        EditCLPDes->clear();
        EditQtdeDias->clear();
        return;
    }
    const QVariantList v = SelecionarValor(QStringLiteral("select clpdes, clpqtdedias from clp where clpcod = :0"), coluna).toList();
    EditCLPDes->setText(ValorTexto(v.value(0)));
    // A null day count, or a column that was not found, leaves the field empty instead of showing
    // 0; value(1) on a short list gives an invalid QVariant, which also counts as null.
    EditQtdeDias->setText(v.value(1).isNull() ? QString() : QString::number(ValorInteiro(v.value(1))));
}

// Handles the plan code when the user leaves Edit1, picks from the search or double-clicks the
// grid. It checks that the plan is available to the customer, offers the list if not, proposes the
// plan's default column and, if the plan is already in m_planos, asks whether to alter or exclude
// that line.
void TFormCliPP::SairPlano()
{
    if (estadoAtual != tetAlteracao) return;
    const QString codigo = Edit1->text().trimmed();
    if (codigo == m_planoEntrada) return;
    // Recorded before any dialog opens: editingFinished can fire for Enter and again when a dialog
    // takes the focus, and the comparison above stops the second run from searching or asking
    // twice.
    m_planoEntrada = codigo;
    if (codigo.isEmpty()) {
        EditPPDes->clear();
        return;
    }
    const int plano = codigo.toInt();
    auto d = AbrirConsulta(SqlDescricaoPlanoCliente(), {plano, m_cliente});
    // The code does not give a plan for this customer, so the list is offered; cancelling it
    // empties the plan and forgets the code, so the same code can be tried again.
    if (d->vazia()) {
        QLineEdit cod, des;
        if (!PesquisarCodigoSemFonte({&cod}, {&des}, SqlListaPlanoCliente(), false, true, true, {m_cliente})) {
            Edit1->clear();
            EditPPDes->clear();
            m_planoEntrada.clear();
            return;
        }
        Edit1->setText(cod.text());
        m_planoEntrada = cod.text();
        EditPPDes->setText(des.text());
    } else {
        EditPPDes->setText(d->texto(QStringLiteral("ppdes")));
    }
    // Read again from Edit1 because the search may have replaced the typed code; the variable
    // plano still holds the old one.
    const int escolhido = Edit1->text().trimmed().toInt();
    // Default column registered for the plan itself. If the customer already has the plan and the
    // user chooses to alter it, the customer's own column replaces this default below.
    const int coluna = ValorInteiro(SelecionarValor(QStringLiteral("select ppclpcod from pp where ppcod=:0"), escolhido));
    Edit2->setText(coluna > 0 ? QString::number(coluna) : QString());
    carregarColuna(coluna);
    for (int i = 0; i < m_planos.size(); ++i) {
        if (m_planos[i].plano != escolhido) continue;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            const TPlanoEspecial &p = m_planos[i];
            Edit2->setText(QString::number(p.coluna));
            carregarColuna(p.coluna);
            Edit3->setText(QString::number(p.tipo));
            Edit4->setText(p.condicao);
            Edit8->setText(QString::number(p.prazoMedio));
            Edit5->setText(p.percFin.paraTextoBR(2, false));
            Edit6->setText(p.desconto.paraTextoBR(2, false));
            Edit7->setText(QString::number(p.prorrogacao));
            Edit2->setFocus(Qt::OtherFocusReason);
        } else {
            if (r == QLatin1String("mrExcluir")) {
                // Removes the line from memory only; the stored plan remains until gravar, and
                // descartar brings it back. The index is not used again after the removal, as the
                // method returns below.
                m_planos.removeAt(i);
                mostrarPlanos();
            }
            // Reached after an exclusion and for every answer other than mrAlterar, so no line
            // stays in the edit area unless the user asked to alter it.
            limparArea();
        }
        return;
    }
}

// Puts the instalment terms in order and proposes the average term from the ordered text.
void TFormCliPP::SairCondicao()
{
    if (Edit4->text().trimmed().isEmpty()) return;
    Edit4->setText(OrdenarPrazos(Edit4->text()));
    // Only an empty Edit8 is filled, so a value typed by the user is kept. It follows that
    // changing the terms later does not change the average; emptying Edit8 and leaving Edit4 again
    // recalculates it.
    if (Edit8->text().trimmed().isEmpty()) Edit8->setText(QString::number(MediaPrazosCondicao(Edit4->text())));
}

// Moves the typed line into m_planos without touching the database. Returns false, with the fields
// left as typed, if the screen is not in alteration or the validation refuses the line.
bool TFormCliPP::GravarLinha()
{
    if (estadoAtual != tetAlteracao) return false;
    const TPlanoDigitado d{Edit1->text(), Edit2->text(), Edit4->text(), Edit8->text(), Edit5->text(), Edit6->text(), Edit7->text()};
    const TRecusaPlano recusa = ValidarPlanoEspecial(d);
    if (!recusa.mensagem.isEmpty()) {
        MostrarMensagem(recusa.mensagem, tmAdvertencia);
        (recusa.campo == 1 ? Edit1 : recusa.campo == 2 ? Edit2 : Edit4)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    TPlanoEspecial p = LerPlanoEspecial(d);
    // The descriptions and the day count are not among the typed texts given to LerPlanoEspecial,
    // so they are copied from the read-only fields for display in the grid.
    p.planoDes = EditPPDes->text();
    p.colunaDes = EditCLPDes->text();
    p.dias = EditQtdeDias->text().toInt();
    bool trocou = false;
    // The plan code is the key of the list: a line for an existing plan replaces it in the same
    // position, and a new plan goes to the end. With plans 3, 7 and 9 in the list, storing 7 again
    // keeps three rows, while storing 8 makes four.
    for (TPlanoEspecial &q : m_planos)
        if (q.plano == p.plano) {
            q = p;
            trocou = true;
        }
    if (!trocou) m_planos << p;
    mostrarPlanos();
    limparArea();
    Edit1->setFocus(Qt::OtherFocusReason);
    return true;
}

// Saves the customer's whole list and returns true only if the work finished and the form is back
// in consultation. If the write throws, the statements after it do not run, so m_planos keeps the
// typed lines and the form stays in alteration.
bool TFormCliPP::gravar()
{
    if (estadoAtual != tetAlteracao) return false;
    if (!exigirDireito(TDireito::Alterar)) return false;
    const bool gravou = ExecutarGravacao([this] {
        GravarPlanosEspeciais(m_cliente, m_planos);
        // Reads back what was stored, so the grid shows the database content and not the edit-time
        // copies of the descriptions.
        m_planos = LerPlanosEspeciais(m_cliente);
        mostrarPlanos();
        EntrarConsulta();
    });
    return gravou && estadoAtual == tetConsulta;
}

void TFormCliPP::tbGravarClick() { gravar(); }

void TFormCliPP::descartar()
{
    m_planos = m_cliente > 0 ? LerPlanosEspeciais(m_cliente) : QList<TPlanoEspecial>();
    mostrarPlanos();
    EntrarConsulta();
}

// Excludes all the special plans of the customer at once; a single plan is excluded in alteration,
// through the question in SairPlano.
void TFormCliPP::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_cliente <= 0 || estadoAtual != tetConsulta) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmExclusao) != mrYes) return;
    ExecutarGravacao([this] { ExcluirPlanosEspeciais(m_cliente); });
    // Reloads from the database whether or not the exclusion worked, so the grid and the buttons
    // reflect what is really stored.
    AbrirCliente(m_cliente, EditCliDes->text());
}

// Builds the customer query from the filled filters, loads the grid and keeps a copy of the rows
// for the report. The statement has no where: each filter is an extra condition of the join
// written just before it, so the order of these steps is part of the SQL.
void TFormCliPP::bbSelecionarClick()
{
    QVariantList valores;
    QString sql = QStringLiteral("select distinct cliparcod, pardes, parfan, parfone, cliducomp, mundes, munufsigla, locdes, parcel, clilimdvenc, clilim, "
                                 "cliracod, cast(rades as varchar(254)) as rades, clipz from cli join par on cliparcod = parcod");
    auto filtro = [&](QLineEdit *e, const char *condicao) {
        const int v = e->text().trimmed().toInt();
        // An empty filter, a zero or a text that does not convert to int means no restriction.
        if (v <= 0) return;
        sql += QString::fromLatin1(condicao);
        // Text and value are added in the same step, which keeps the parameters in line with the
        // list of values as filters come and go.
        sql += ParametroSQL(valores, v);
    };
    filtro(EditVen2, " and clircaparcod = ");
    filtro(EditRelAv, " and cli_av_codigo = ");
    filtro(EditRaCod, " and cliracod = ");
    // This filter needs its own join, as the charge type is in clitc; only the entry with sequence
    // 1 of each customer is compared.
    if (EditTcCod->text().trimmed().toInt() > 0) {
        sql += QStringLiteral(" join clitc on clitccliparcod = cliparcod and clitcseq = 1 and clitctccod = ");
        sql += ParametroSQL(valores, EditTcCod->text().trimmed().toInt());
    }
    // The locality and route filters have to follow this line, since locrotacod belongs to loc.
    // With seller 7 and route 3, the seller condition ends the par join and the route condition
    // ends the loc join.
    sql += QStringLiteral(" join mun on climuncodent = muncod join loc on cliloccod = loccod");
    filtro(EditLocCod, " and cliloccod = ");
    filtro(EditRotaCod, " and locrotacod = ");
    // The inner join with clipp keeps only customers with at least one special plan, and the
    // distinct at the top reduces a customer with several plans to one row.
    sql += QStringLiteral(" join ra on cliracod = racod join clipp on cliparcod = clippcliparcod order by pardes");
    auto q = AbrirConsulta(sql, QVariant(valores));
    GridClientes->setRowCount(0);
    g_ultimaListagem = {};
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GridClientes->rowCount();
        GridClientes->insertRow(l);
        QStringList linha;
        for (int k = 0; k < 14; ++k) {
            const QVariant v = q->valor(k);
            // Nulls become empty cells and dates are written as day/month/year; the remaining
            // types use their default text.
            QString t = v.isNull() ? QString() : v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
            GridClientes->setItem(l, k, new QTableWidgetItem(t));
            linha << t;
        }
        g_ultimaListagem.linhas << linha;
    }
    g_vendedor = EditVen2->text().trimmed().toInt() > 0
        ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), EditVen2->text().trimmed().toInt()))
        : QString();
    // Shows the plans of the first customer straight away, because filling the grid does not by
    // itself make a row current; with no rows, -1 empties the lower grid.
    mostrarPlanosCliente(GridClientes->rowCount() > 0 ? 0 : -1);
}

// Lists the stored plans of the customer in the given row. The lower grid is cleared first, so an
// invalid row leaves it empty and not with the plans of the previous customer.
void TFormCliPP::mostrarPlanosCliente(int linha)
{
    GridPPEspeciais->setRowCount(0);
    if (linha < 0 || linha >= GridClientes->rowCount()) return;
    // The customer code is taken from the text of column 0, so that column has to remain the code.
    const int cliente = GridClientes->item(linha, 0)->text().toInt();
    auto q = AbrirConsulta(QStringLiteral("select clpdes,ppdes,clpqtdedias,clipptipo,clippparc,clipppercfin,clippdesc,clippprorrog from clipp "
                                          "join clp on clpcod = clippclpcod join pp on ppcod = clippppcod where clippcliparcod=:0"),
                           cliente);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GridPPEspeciais->rowCount();
        GridPPEspeciais->insertRow(l);
        // Values are fetched by field name because the grid shows the plan before the column,
        // while the select returns them the other way round.
        const QStringList t{q->texto(QStringLiteral("ppdes")), q->texto(QStringLiteral("clpdes")), QString::number(q->inteiro(QStringLiteral("clpqtdedias"))),
                            QString::number(q->inteiro(QStringLiteral("clipptipo"))), q->texto(QStringLiteral("clippparc")),
                            textoCliPP2(q->decimal(QStringLiteral("clipppercfin"))), textoCliPP2(q->decimal(QStringLiteral("clippdesc"))),
                            QString::number(q->inteiro(QStringLiteral("clippprorrog")))};
        for (int k = 0; k < t.size(); ++k) GridPPEspeciais->setItem(l, k, new QTableWidgetItem(t[k]));
    }
}

// Prints the last selection, not the current content of the filter edits. The customer rows are
// not passed as parameters: the report takes them from g_ultimaListagem.
void TFormCliPP::bbImprCobClick()
{
    if (GridClientes->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return;
    }
    const QString municipio = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on muncod = parmuncod where parcod = :0"), EmpresaAtual));
    // nomes and valores are parallel lists, so each name added needs its value at the same
    // position.
    QStringList nomes{QStringLiteral("Data"), QStringLiteral("QtdeClientes")};
    QStringList valores{DataPorExtensoRAV(municipio, DataHoraServidor(), false), QString::number(GridClientes->rowCount())};
    // The seller is sent only when the selection was filtered by one; the report tests for the
    // parameter before printing the line.
    if (!g_vendedor.isEmpty()) {
        nomes << QStringLiteral("Vendedor");
        valores << QStringLiteral("Vendedor: ") + g_vendedor;
    }
    ImprimirRAV(QStringLiteral("RAV/CliXCliPP.RAV"), nomes, valores);
}

// Registers the layout under the base name of the path used by bbImprCobClick. The function given
// here runs when the report is produced, so it reads the selection of that moment and not that of
// the registration.
void RegistrarRelatorioCliPP()
{
    RegistrarRelatorioRAV(QStringLiteral("CliXCliPP"),
                          {QStringLiteral("Clientes com Planos de Pagamento Especiais"), QPageLayout::Landscape, [](const TParametrosRAV &p) {
                               auto doc = std::make_unique<QTextDocument>();
                               QTextCursor c(doc.get());
                               c.insertText(p.Valor(QStringLiteral("EMPRESA")) + QStringLiteral("\n"));
                               c.insertText(QStringLiteral("Clientes com Planos de Pagamento Especiais\n"));
                               if (p.Contem(QStringLiteral("Vendedor"))) c.insertText(p.Valor(QStringLiteral("Vendedor")) + QStringLiteral("\n"));
                               const QList<QStringList> &linhas = g_ultimaListagem.linhas;
                               // One row more than the customers, for the headings; customer i
                               // therefore goes to row i + 1.
                               QTextTable *t = c.insertTable(int(linhas.size()) + 1, 5);
                               const QStringList cab{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Fantasia"), QStringLiteral("Fone"),
                                                     QStringLiteral("Planos")};
                               for (int k = 0; k < cab.size(); ++k) t->cellAt(0, k).firstCursorPosition().insertText(cab[k]);
                               for (int i = 0; i < linhas.size(); ++i) {
                                   const QStringList &l = linhas[i];
                                   // The first four cells of a stored row are code, name, fantasy
                                   // name and phone, as in the select. value(k) gives an empty
                                   // text if a row is shorter.
                                   for (int k = 0; k < 4; ++k) t->cellAt(i + 1, k).firstCursorPosition().insertText(l.value(k));
                                   QStringList planos;
                                   // The plans are read from the database while printing, with one
                                   // call per customer, so they can be newer than the customer
                                   // list. A cell looks like "30 DIAS / TABELA A (30;60)", with
                                   // several plans separated by semicolons.
                                   for (const TPlanoEspecial &pl : LerPlanosEspeciais(l.value(0).toInt()))
                                       planos << pl.planoDes + QStringLiteral(" / ") + pl.colunaDes + QStringLiteral(" (") + pl.condicao + QStringLiteral(")");
                                   t->cellAt(i + 1, 4).firstCursorPosition().insertText(planos.join(QStringLiteral("; ")));
                               }
                               // insertTable leaves the cursor inside the table, so it has to go
                               // to the end of the document for the totals and the date to come
                               // out below it.
                               c.movePosition(QTextCursor::End);
                               c.insertText(QStringLiteral("\nQtde. Clientes: ") + p.Valor(QStringLiteral("QtdeClientes")) + QStringLiteral("\n") +
                                            p.Valor(QStringLiteral("Data")));
                               return doc;
                           }});
}
