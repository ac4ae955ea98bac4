/*
 * Runs the window that edits one product's composition: its raw materials, its cost items and the
 * finished quantity. Code typed in an entry line is described by a lookup, checked against the
 * rows already listed, and on Enter goes into the lists of m_dm, from which the grids and totals
 * are redrawn. Nothing reaches the database until gravar() calls m_dm.Gravar(), so giving up is
 * just reading the product again. m_modo (0 new, 1 change, 2 browse) decides which buttons and
 * panels respond, and the handlers that change the lists check it themselves. A product has to be
 * chosen through escolherProduto() before editing can start.
 */
#include "production/composition/window/FormCompPro.h"

#include "production/JanelasProducao.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace jp = JanelasProducao;

namespace {

QString FmtComp(const char *formato, const Decimal &d) { return FormatarNumero(QString::fromLatin1(formato), d); }

} // namespace

// criarTela() has to run before HabilitarEdicao(), which dereferences the edits, groups and grids
// created there. The window starts in browse mode with no product, so Alterar and Imprimir start
// disabled.
TFormCompPro::TFormCompPro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCompPro"));
    setWindowTitle(QStringLiteral("Composição de Produto"));
    definirKeyPreview(true);
    criarTela();
    HabilitarEdicao(2);
}

// Builds the widgets first and connects lookups and key routines last, because the lambdas and
// lookup lists use the edit pointers as they are at that point. The object names given here are
// also the keys by which BotaoBarra() finds the toolbar buttons.
void TFormCompPro::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, {"tbAlterar", "Alterar", "Altera a composição"}, BotaoGravar, BotaoBuscar, BotaoAjuda,
                                           {"tbImprimir", "Imprimir", "Imprime a composição"}, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormCompPro>(this, {{"tbNovo", &TFormCompPro::tbNovoClick},
                                          {"tbAlterar", &TFormCompPro::tbAlterarClick},
                                          {"tbGravar", &TFormCompPro::tbGravarClick},
                                          {"tbBuscar", &TFormCompPro::tbBuscarClick},
                                          {"tbImprimir", &TFormCompPro::tbImprimirClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    for (const char *nome : {"tbImprimir", "tbAjuda", "tbBuscar"})
        if (QToolButton *b = BotaoBarra(this, QString::fromLatin1(nome))) declararSemGravacao(b);
    auto *titulo = new QLabel(QStringLiteral("COMPOSIÇÃO DE PRODUTO[v24.12.19.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *gpro = new QGroupBox(QStringLiteral("Produto"), corpo());
    auto *gp = new QGridLayout(gpro);
    EditPro = jp::Edit(gpro, "EditPro", true);
    EditDes = jp::Edit(gpro, "EditDes", true);
    EditEmb = jp::Edit(gpro, "EditEmb", true);
    EditRef = jp::Edit(gpro, "EditRef", true);
    EditTipo = jp::Edit(gpro, "EditTipo", true);
    EditQtdeAcab = jp::Edit(gpro, "EditQtdeAcab");
    TCompCtrl::Create(EditQtdeAcab)->SomenteValorDecimal();
    const QList<QPair<QString, QLineEdit *>> campos = {{QStringLiteral("Código"), EditPro},       {QStringLiteral("Descrição"), EditDes},
                                                       {QStringLiteral("Embalagem"), EditEmb},    {QStringLiteral("Referência"), EditRef},
                                                       {QStringLiteral("Tipo"), EditTipo},        {QStringLiteral("Quantidade"), EditQtdeAcab}};
    for (int k = 0; k < campos.size(); ++k) {
        gp->addWidget(new QLabel(campos[k].first, gpro), 0, k);
        gp->addWidget(campos[k].second, 1, k);
    }
    l->addWidget(gpro);

    GroupMP = new QGroupBox(QStringLiteral("Matérias - Primas"), corpo());
    auto *gm = new QGridLayout(GroupMP);
    editMpCod = jp::Edit(GroupMP, "editMpCod");
    bbMp = new QToolButton(GroupMP);
    bbMp->setObjectName(QStringLiteral("bbMp"));
    bbMp->setText(QStringLiteral("..."));
    EditMpDes = jp::Edit(GroupMP, "EditMpDes", true);
    EditMpEmb = jp::Edit(GroupMP, "EditMpEmb", true);
    EditMpRef = jp::Edit(GroupMP, "EditMpRef", true);
    EditMpPeso = jp::Edit(GroupMP, "EditMpPeso", true);
    EditMpCusto = jp::Edit(GroupMP, "EditMpCusto", true);
    Editqtde = jp::Edit(GroupMP, "Editqtde");
    // The empty second caption stands over the search button and keeps rot in step with ws. The
    // loop runs over ws and indexes rot with the same k, so a widget added to one list needs its
    // caption at the same position in the other.
    const QStringList rot = {QStringLiteral("Materia-Prima"), QString(), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                             QStringLiteral("Referência"), QStringLiteral("Peso"), QStringLiteral("Custo Contabil"), QStringLiteral("Qtde.")};
    const QList<QWidget *> ws = {editMpCod, bbMp, EditMpDes, EditMpEmb, EditMpRef, EditMpPeso, EditMpCusto, Editqtde};
    for (int k = 0; k < ws.size(); ++k) {
        gm->addWidget(new QLabel(rot[k], GroupMP), 0, k);
        gm->addWidget(ws[k], 1, k);
    }
    // The column order differs from the entry line above it: here the weight comes before the
    // reference. mostrarGrades() fills the cells by position and realigns column 4, so a column
    // moved here has to move there too.
    GridMP = jp::Grade(GroupMP, "GridMP", {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Peso"),
                                       QStringLiteral("Referência"), QStringLiteral("Custo Cont."), QStringLiteral("Qtde"), QStringLiteral("Custo Total")});
    gm->addWidget(GridMP, 2, 0, 1, int(ws.size()));
    auto *rodape = new QHBoxLayout;
    LabelCustoMP = new QLabel(GroupMP);
    LabelCustoMP->setObjectName(QStringLiteral("LabelCustoMP"));
    LabelPeso = new QLabel(GroupMP);
    LabelPeso->setObjectName(QStringLiteral("LabelPeso"));
    LabelItens = new QLabel(GroupMP);
    LabelItens->setObjectName(QStringLiteral("LabelItens"));
    rodape->addWidget(LabelItens);
    rodape->addStretch();
    rodape->addWidget(LabelPeso);
    rodape->addWidget(LabelCustoMP);
    gm->addLayout(rodape, 3, 0, 1, int(ws.size()));
    l->addWidget(GroupMP, 2);

    GroupICP = new QGroupBox(QStringLiteral("Ítens de Custo"), corpo());
    auto *gi = new QGridLayout(GroupICP);
    EditICP = jp::Edit(GroupICP, "EditICP");
    bbICP = new QToolButton(GroupICP);
    bbICP->setObjectName(QStringLiteral("bbICP"));
    bbICP->setText(QStringLiteral("..."));
    EditICPDes = jp::Edit(GroupICP, "EditICPDes", true);
    EditValor = jp::Edit(GroupICP, "EditValor");
    TCompCtrl::Create(EditValor)->SomenteValorDecimal();
    gi->addWidget(new QLabel(QStringLiteral("Itens de Custo"), GroupICP), 0, 0);
    gi->addWidget(EditICP, 1, 0);
    gi->addWidget(bbICP, 1, 1);
    gi->addWidget(EditICPDes, 1, 2);
    gi->addWidget(new QLabel(QStringLiteral("Valor"), GroupICP), 0, 3);
    gi->addWidget(EditValor, 1, 3);
    GridICP = jp::Grade(GroupICP, "GridICP", {QStringLiteral("Ítem"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    gi->addWidget(GridICP, 2, 0, 1, 4);
    LabelCustoTotal = new QLabel(GroupICP);
    LabelCustoTotal->setObjectName(QStringLiteral("LabelCustoTotal"));
    gi->addWidget(LabelCustoTotal, 3, 0, 1, 4);
    l->addWidget(GroupICP, 1);

    // lookups: the raw material (its SQL follows the composed product's type) and the cost item
    auto *lmp = TCriadorLookup::Create(editMpCod, {EditMpDes, EditMpRef, EditMpEmb, EditMpPeso, EditMpCusto}, bbMp,
                                       [this](QWidget *, int tipo, QString &sql) {
                                           // The type is read from EditTipo when the lookup asks
                                           // for its SQL, not when the window is built, so the
                                           // materials offered follow the product that is open at
                                           // that moment.
                                           sql = TDMComposicaoPro::SQLMateriaPrima(tipo, EditTipo->text(), EmpresaAtual);
                                       });
    Q_UNUSED(lmp);
    TCriadorLookup::Create(EditICP, {EditICPDes}, bbICP, [](QWidget *, int tipo, QString &sql) { sql = TDMComposicaoPro::SQLItemCusto(tipo); });
    connect(editMpCod, &QLineEdit::editingFinished, this, [this] {
        // An empty description means the code was not described, so there is nothing to ask about.
        // Browse mode is left out because the question may lead to a change in the list.
        if (m_modo != 2 && !EditMpDes->text().isEmpty()) VerificarMateriaPrimaExistente();
    });
    connect(EditICP, &QLineEdit::editingFinished, this, [this] {
        if (m_modo != 2 && !EditICPDes->text().isEmpty()) VerificarItemCustoExistente();
    });
    DeclararEnterProprio(Editqtde);
    InstalarRotinaTecla(Editqtde, [this](QChar &t) {
        // Enter adds the line instead of moving on. The key is cleared before the call, and
        // exceptions from the lookup query are handled here so that none escapes into the key
        // event.
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            ExecutarTratandoExcecao([this] { IncluirMateriaPrima(); });
            return;
        }
        // Digits, the decimal comma and backspace pass; any other key is dropped. Typing "1,5"
        // arrives whole, while in "1.5" the point is lost and "15" remains.
        if (!t.isDigit() && t != u',' && t != u'\b') t = QChar();
    });
    DeclararEnterProprio(EditValor);
    // No character filter is needed in this routine, since SomenteValorDecimal() was already put
    // on EditValor when it was created; just Enter is treated.
    InstalarRotinaTecla(EditValor, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            ExecutarTratandoExcecao([this] { IncluirItemCusto(); });
        }
    });
    // leaving the cost-item group clears its entry line
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // Both widgets must exist and the new one must be in this window. Opening a search dialog
        // or a message, or switching to another program, therefore keeps the half-typed line, as
        // does moving between fields of the group. Going from EditValor to editMpCod, for example,
        // clears it.
        if (antes && depois && depois->window() == window() && GroupICP->isAncestorOf(antes) && !GroupICP->isAncestorOf(depois))
            for (QLineEdit *e : {EditICP, EditICPDes, EditValor}) e->clear();
    });
    connect(GridMP, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // The grid row is used directly as the index into materias, which holds because
        // mostrarGrades() writes row r from element r. Sorting the grid on its own would make a
        // double click open the wrong material.
        if (m_modo == 2 || linha < 0 || linha >= m_dm.materias.size()) return;
        editMpCod->setText(QString::number(m_dm.materias[linha].prompmpcod));
        editMpCod->setFocus();
        ExecutarTratandoExcecao([this] {
            // setText() does not emit editingFinished, so the description is fetched here by hand.
            // It comes from the database rather than from the list, so the entry line shows the
            // material's present weight and cost, which may differ from the row's.
            const TMateriaPrimaComposicao m = TDMComposicaoPro::DescreverMateriaPrima(editMpCod->text().toInt(), EditTipo->text(), EmpresaAtual);
            EditMpDes->setText(m.prodes);
            EditMpRef->setText(m.proref);
            EditMpEmb->setText(m.uvedes);
            EditMpPeso->setText(FmtComp("#,##0.000", m.peso));
            EditMpCusto->setText(FmtComp("#,##0.00", m.custo));
            VerificarMateriaPrimaExistente();
        });
    });
    connect(GridICP, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (m_modo == 2 || linha < 0 || linha >= m_dm.itensCusto.size()) return;
        EditICP->setText(QString::number(m_dm.itensCusto[linha].proicpicpcod));
        // Unlike the raw material, a cost item takes its description from the row itself, with no
        // query. It must be filled in because IncluirItemCusto() refuses a line whose description
        // is empty.
        EditICPDes->setText(m_dm.itensCusto[linha].icpdes);
        EditICP->setFocus();
        VerificarItemCustoExistente();
    });
}

// Sets the mode and derives the state of every control from it. Alterar and Imprimir also depend
// on the text of EditPro, so this must be called after the product code has been set, as
// escolherProduto() does. It neither loads nor discards data; callers pair it with AbrirProduto()
// for that.
void TFormCompPro::HabilitarEdicao(int modo)
{
    m_modo = modo;
    const bool edita = modo != 2;
    const auto habilitar = [this](const char *b, bool h) {
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !edita && permiteAcao(TDireito::Incluir));
    habilitar("tbBuscar", !edita);
    habilitar("tbSair", !edita);
    habilitar("tbAlterar", !edita && !EditPro->text().trimmed().isEmpty() && permiteAcao(TDireito::Alterar));
    habilitar("tbGravar", edita);
    habilitar("tbImprimir", !edita && !EditPro->text().trimmed().isEmpty());
    GroupMP->setEnabled(edita);
    GroupICP->setEnabled(edita);
    GridMP->setEnabled(true);
    GridICP->setEnabled(true);
    // The finished quantity lies outside both groups, so disabling them does not reach it and it
    // is locked separately. Read-only keeps its text selectable while browsing.
    EditQtdeAcab->setReadOnly(!edita);
    for (QLineEdit *e : {editMpCod, Editqtde, EditICP, EditValor}) e->setStyleSheet(QString());
    // While editing, the fields filled by the lookups get the information colour, which sets them
    // apart from the four that are typed; an empty style sheet restores the normal look when
    // browsing.
    for (QLineEdit *e : {EditMpDes, EditMpRef, EditMpEmb, EditMpPeso, EditMpCusto, EditICPDes})
        e->setStyleSheet(edita ? QStringLiteral("background-color: %1").arg(CorInfoBk.name()) : QString());
}

// Reloads m_dm from the code in EditPro, dropping unsaved rows held in memory. An empty or
// non-numeric code becomes 0. When the product cannot be opened, the header texts already on
// screen stay, but the quantity is blanked and the grids are emptied.
void TFormCompPro::AbrirProduto()
{
    const int codigo = EditPro->text().trimmed().toInt();
    m_dm.AbrirProduto(codigo, EmpresaAtual);
    if (m_dm.produto.procod > 0) {
        EditDes->setText(m_dm.produto.prodes);
        EditEmb->setText(m_dm.produto.uvedes);
        EditRef->setText(m_dm.produto.proref);
        EditTipo->setText(m_dm.produto.protipo);
    }
    EditQtdeAcab->setText(m_dm.produto.procod > 0 ? FormatarNumero(QStringLiteral("#,##0.####"), m_dm.proacabqtde) : QString());
    mostrarGrades();
}

// Redraws both grids from the lists and then the totals, so it has to be called after each change
// to materias or itensCusto. Element r always goes to row r, the match on which the double-click
// handlers depend.
void TFormCompPro::mostrarGrades()
{
    GridMP->setRowCount(int(m_dm.materias.size()));
    for (int r = 0; r < m_dm.materias.size(); ++r) {
        const TMateriaPrimaComposicao &m = m_dm.materias[r];
        jp::Celulas(GridMP, r,
                {QString::number(m.prompmpcod), m.prodes, m.uvedes, FmtComp("#,##0.000", m.peso), m.proref, FmtComp("#,##0.00", m.custo),
                 FmtComp("#,##0.000000", m.prompmpqtde), FmtComp("#,##0.00", m.custoTotal())},
                3);
        // Column 4 is the reference, a text standing among numeric columns, so it is aligned to
        // the left on its own. This must follow jp::Celulas(), because item() returns null for a
        // cell that has not been created.
        GridMP->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    GridICP->setRowCount(int(m_dm.itensCusto.size()));
    for (int r = 0; r < m_dm.itensCusto.size(); ++r) {
        const TItemCustoComposicao &i = m_dm.itensCusto[r];
        jp::Celulas(GridICP, r, {QString::number(i.proicpicpcod), i.icpdes, FmtComp("#,##0.00", i.proicpv)}, 2);
    }
    AtualizarTotais();
}

// The footer adds rows rounded to four places and shows two, so it need not equal the sum of the
// figures visible in the grid. Two rows costing 0.0040 each appear as 0.00, yet their total of
// 0.0080 rounds to 0.01.
void TFormCompPro::AtualizarTotais()
{
    const TTotaisComposicao t = m_dm.Totais();
    LabelCustoMP->setText(QStringLiteral("R$ ") + FmtComp("#,##0.00", t.custoMateriais));
    LabelItens->setText(QStringLiteral("Itens: ") + QString::number(t.itens));
    LabelPeso->setText(QStringLiteral("Peso: ") + FmtComp("#,##0.000", t.peso));
    LabelCustoTotal->setText(QStringLiteral("Custo total da produção: ") + FmtComp("#,##0.00", t.custoProducao));
}

// Picks a product through the search and opens it, going straight into editing when it is a new
// composition and staying in browse otherwise.
void TFormCompPro::escolherProduto(bool novo)
{
    // The search writes into these temporary fields, not into the window's own. If it is cancelled
    // or yields no positive code, the method returns and the product on screen is untouched.
    QLineEdit codigo, ref, des, emb, tipo;
    if (!PesquisarCodigoSemFonte({&codigo, &ref, &des, &emb, &tipo}, {}, TDMComposicaoPro::SQLPesquisaProduto(novo, EmpresaAtual), false)
        || codigo.text().toInt() <= 0)
        return;
    EditPro->setText(codigo.text());
    EditRef->setText(ref.text());
    EditDes->setText(des.text());
    EditEmb->setText(emb.text());
    EditTipo->setText(tipo.text());
    AbrirProduto();
    if (novo) {
        // The starting quantity of one unit is set after AbrirProduto(), which writes EditQtdeAcab
        // itself and would overwrite it.
        m_dm.proacabqtde = Decimal(1);
        EditQtdeAcab->setText(QStringLiteral("1"));
        // The mode changes before the focus does, since editMpCod sits in a group that is disabled
        // while browsing and a disabled widget does not take focus.
        HabilitarEdicao(0);
        editMpCod->setFocus();
    } else {
        HabilitarEdicao(2);
    }
}

void TFormCompPro::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_modo != 2) return;
    ExecutarTratandoExcecao([this] { escolherProduto(true); });
}

void TFormCompPro::tbBuscarClick()
{
    if (m_modo != 2) return;
    ExecutarTratandoExcecao([this] { escolherProduto(false); });
}

void TFormCompPro::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // procod stays 0 when the header could not be read, even though EditPro may hold a code and
    // the button may be enabled. Editing is refused then, as there is no loaded product to save
    // to.
    if (m_modo != 2 || m_dm.produto.procod <= 0) return;
    // Open orders are looked up at the moment of the click, not when the product is loaded, so an
    // order opened while the composition was on screen still blocks the change.
    if (TDMComposicaoPro::ExisteOrdemAberta(m_dm.produto.procod, EmpresaAtual)) {
        MostrarMensagem(kComposicaoComOrdemAberta, tmAdvertencia);
        return;
    }
    // Without a stored finished quantity, editing starts from one unit, as for a new composition.
    // A stored one is left as AbrirProduto() displayed it.
    if (!m_dm.temProAcabado) {
        m_dm.proacabqtde = Decimal(1);
        EditQtdeAcab->setText(QStringLiteral("1"));
    }
    HabilitarEdicao(1);
    editMpCod->setFocus();
}

// Returns true when the composition was written; FormClose() hands this result to the closing
// question. On false the mode and the lists are left alone, so the user can correct the input and
// save again.
bool TFormCompPro::gravar()
{
    if (EditQtdeAcab->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Preencha o campo: Quantidade"), tmAdvertencia);
        EditQtdeAcab->setFocus();
        return false;
    }
    // The typed quantity reaches m_dm at this point and not while it is being typed, so this line
    // has to come before Gravar(), which checks and writes that member.
    m_dm.proacabqtde = jp::ValorDigitado(EditQtdeAcab->text());
    try {
        m_dm.Gravar();
    } catch (const Excecao &e) {
        // Just Excecao is turned into a message here; an exception of another type passes on to
        // the caller.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reached after a successful write. Reading the product again replaces the rows in memory with
    // what the database now holds, including temProAcabado, which the next click on Alterar
    // consults.
    HabilitarEdicao(2);
    AbrirProduto();
    return true;
}

void TFormCompPro::tbGravarClick()
{
    // The right depends on how editing began: saving a new composition (mode 0) needs Incluir,
    // saving a changed one needs Alterar.
    if (!exigirDireito(m_modo == 0 ? TDireito::Incluir : TDireito::Alterar)) return;
    if (m_modo == 2) return;
    gravar();
}

void TFormCompPro::tbImprimirClick()
{
    if (EditPro->text().trimmed().isEmpty()) return;
    ExecutarTratandoExcecao([this] {
        // The report receives just the company and the product code, so rows still waiting in m_dm
        // cannot appear in it. That is why HabilitarEdicao() disables the button during editing.
        TRelatorioVisualizador r(QStringLiteral("zb_composicao_pro"));
        r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
        r.AdicionarParametro(QStringLiteral("P_PRO"), EditPro->text().trimmed());
        r.Visualizar(frVisualizar);
    });
}

// Does nothing for a code that is not listed. For a listed one, changing loads its quantity into
// the entry line, and the row itself stays as it is until Enter runs IncluirMateriaPrima().
// Removing takes the row out of memory at once, but the database keeps it until the composition is
// saved. Any other answer leaves everything as it was.
void TFormCompPro::VerificarMateriaPrimaExistente()
{
    const int k = m_dm.IndiceMateria(editMpCod->text().trimmed().toInt());
    if (k < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // Up to six decimals are shown, as many as the grid has, without trailing zeros: 0.125000
        // is offered as 0.125.
        Editqtde->setText(FormatarNumero(QStringLiteral("#,##0.######"), m_dm.materias[k].prompmpqtde));
        Editqtde->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        // k is still valid after the two dialogs as long as nothing alters the list while they are
        // open; code added between here and removeAt() must not reorder or shorten materias.
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) != mrYes) return;
        m_dm.materias.removeAt(k);
        for (QLineEdit *e : {editMpCod, EditMpDes, EditMpRef, EditMpEmb, EditMpPeso, EditMpCusto, Editqtde}) e->clear();
        mostrarGrades();
    }
}

// Follows the same steps as the raw-material check, on itensCusto: a change brings the value back
// to EditValor for IncluirItemCusto() to replace, and a confirmed removal affects memory until the
// next save.
void TFormCompPro::VerificarItemCustoExistente()
{
    const int k = m_dm.IndiceItemCusto(EditICP->text().trimmed().toInt());
    if (k < 0) return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditValor->setText(FormatarNumero(QStringLiteral("#,##0.00"), m_dm.itensCusto[k].proicpv));
        EditValor->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmacao) != mrYes) return;
        m_dm.itensCusto.removeAt(k);
        for (QLineEdit *e : {EditICP, EditICPDes, EditValor}) e->clear();
        mostrarGrades();
    }
}

// Validates the entry line and puts it in the list. Each refusal shows a message, moves the focus
// to the field at fault and leaves the typed text in place; the line is cleared once the row has
// been accepted.
void TFormCompPro::IncluirMateriaPrima()
{
    if (m_modo == 2) return;
    if (editMpCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Matéria Prima."), tmAdvertencia);
        editMpCod->setFocus();
        return;
    }
    if (Editqtde->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        Editqtde->setFocus();
        return;
    }
    QString digitos = editMpCod->text();
    // toInt() gives 0 for text with any foreign character, so they are removed first: "1.234"
    // becomes "1234". With no digits left the code is 0, which the test on the described row
    // refuses.
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // a code the lookup does not describe (no real cost in the company ...) is not added
    const TMateriaPrimaComposicao achado = TDMComposicaoPro::DescreverMateriaPrima(digitos.toInt(), EditTipo->text(), EmpresaAtual);
    if (achado.prompmpcod <= 0) {
        MostrarMensagem(QStringLiteral("Informe a Matéria Prima."), tmAdvertencia);
        editMpCod->setFocus();
        return;
    }
    // The row starts from what the database answered, not from the texts on screen, which are
    // formatted and rounded; the cost keeps its full precision. Just the quantity comes from the
    // entry line.
    TMateriaPrimaComposicao m = achado;
    m.prompmpqtde = jp::ValorDigitado(Editqtde->text());
    // The earlier test catches an empty field; this one catches text such as "0" or "0,00", which
    // is filled in but amounts to no material.
    if (m.prompmpqtde <= Decimal(0)) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        Editqtde->setFocus();
        return;
    }
    // Entering a code twice leaves a single row: material 10 with quantity 2 and then with 3 ends
    // as one row of 3, not 5.
    m_dm.IncluirMateriaPrima(m);
    for (QLineEdit *e : {editMpCod, EditMpDes, EditMpRef, EditMpEmb, EditMpPeso, EditMpCusto, Editqtde}) e->clear();
    mostrarGrades();
    editMpCod->setFocus();
}

void TFormCompPro::IncluirItemCusto()
{
    if (m_modo == 2) return;
    // A filled description stands as the proof that the lookup knew the code, because no query is
    // made here. The description is also stored in the row as it is shown.
    if (EditICP->text().trimmed().isEmpty() || EditICPDes->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Ítem de Custo."), tmAdvertencia);
        EditICP->setFocus();
        return;
    }
    if (EditValor->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Valor do Ítem de Custo para esse produto."), tmAdvertencia);
        EditValor->setFocus();
        return;
    }
    m_dm.IncluirItemCusto({EditICP->text().trimmed().toInt(), EditICPDes->text(), jp::ValorDigitado(EditValor->text())});
    for (QLineEdit *e : {EditICP, EditICPDes, EditValor}) e->clear();
    mostrarGrades();
    EditICP->setFocus();
}

// Abandons the edit by reading the product from the database again, which discards the rows added,
// changed or removed in memory. Used by Esc and by the question asked on closing.
void TFormCompPro::desistir()
{
    HabilitarEdicao(2);
    AbrirProduto();
}

void TFormCompPro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The current mode is applied again once the base class has done its own work on showing, so
    // the buttons and panels match m_modo when the window appears.
    HabilitarEdicao(m_modo);
}

void TFormCompPro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // While editing, Esc gives up the changes and the base class does not see the key; when
    // browsing, the key goes on to the base class.
    if (EscDesisteDaEdicao(tecla, m_modo != 2, [this] { desistir(); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormCompPro::FormKeyPress(QObject *sender, QChar &tecla)
{
    // These two fields have their own key routines, where Enter adds a row, so the form-level
    // handling is skipped for them.
    if (focusWidget() == Editqtde || focusWidget() == EditValor) return;
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormCompPro::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Closing during an edit first goes through the question, which is given both ways out, saving
    // or giving up. If it does not allow the closing, caNone keeps the window open and the base
    // class is not called.
    if (m_modo != 2 && !PodeFecharComEdicao([this] { return gravar(); }, [this] { desistir(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
