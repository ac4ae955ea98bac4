/*
 * Lets the user build a stock adjustment: a header with reason and kind, and items typed in a
 * panel above a grid. A product code left in its edit is resolved to a product and packaging by
 * SairProduto or by the search, IniciarItem fills the panel, and AtualizarPrevisao shows the
 * effect on the stock. Enter in the quantity hands the item to PainelGRID, which stores it in the
 * data module's items. Both save routes, toolbar and control, end in gravar. The data module
 * exists only after CriarControle, so the state handlers test for it or for the panel.
 */
#include "stock/adjustments/FormAjusteEst.h"

#include "framework/business/ProdutoEmbalagem.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PainelGrid.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/db/FiltroSQL.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "stock/adjustments/AjusteEstoque.h"
#include "stock/adjustments/GravacaoAjusteEst.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position in this list is also the button's id in GrupoEsp, so a click is turned into a value
// and a value into a button by index alone.
const QStringList kEspeciesAjuste = {QStringLiteral("G"), QStringLiteral("GC"), QStringLiteral("C")};

// The adjustment's own save behind the register's save (the toolbar, and the question on
// closing); giving up an adjustment also drops the items typed.
class TControleAjusteEst : public TControleCRUD {
public:
    TControleAjusteEst(TFonteDados *fonte, TFormAjusteEst *janela, TDMAjusteEst *dm) : TControleCRUD(fonte), m_janela(janela), m_dm(dm) {}
    // Sends the inherited save back to the window, so a save started by the control follows the
    // same steps as the toolbar's and does not post the header by itself.
    void Gravar() override { m_janela->GravarPeloControle(); }
    void Cancelar() override
    {
        TControleCRUD::Cancelar();
        // Runs after the inherited cancel: by then the header has left the insert state, and the
        // items are those of the row it returned to. Before it, the code would still be taken as
        // 0.
        m_dm->AbrirItens();
    }
    void Fechar() override
    {
        TControleCRUD::Fechar();
        // The items hang on the header's row, so they are closed with it.
        m_dm->QAjusteEstI.fechar();
    }

private:
    TFormAjusteEst *m_janela;
    TDMAjusteEst *m_dm;
};

QLineEdit *editAjuste(QWidget *pai, const char *nome, bool somenteLeitura = false, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    // A display field is left out of the Tab order and of mouse clicks, so the keyboard goes from
    // one typed field straight to the next.
    if (somenteLeitura) e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// The stock figures are shown in whole units, 12.4 as 12. This is for display only; the
// availability check works on the unrounded values.
QString numeroPrevisao(const Decimal &v) { return v.arredondado(0).paraTextoBR(0); }

} // namespace

TFormAjusteEst::TFormAjusteEst(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formajusteest"), pai)
{
    setObjectName(QStringLiteral("FormAjusteEst"));
    setWindowTitle(QStringLiteral("Manutenção de Ajustes de Estoque"));
    definirTitulo(kTituloAjusteEstoque);

    DBEditMotivo = Painel->adicionarCampo(QStringLiteral("DBEditMotivo"), QStringLiteral("Motivo"), QStringLiteral("ajusteestmotivo"), 254);
    TCompCtrl::Create(DBEditMotivo)->MaiusculasSemAcento();
    RadioGroupEsp = new QGroupBox(QStringLiteral("Espécie"), Painel);
    RadioGroupEsp->setObjectName(QStringLiteral("RadioGroupEsp"));
    auto *esp = new QHBoxLayout(RadioGroupEsp);
    GrupoEsp = new QButtonGroup(this);
    for (int i = 0; i < kEspeciesAjuste.size(); ++i) {
        auto *r = new QRadioButton(kEspeciesAjuste[i], RadioGroupEsp);
        r->setObjectName(QStringLiteral("RadioEsp") + kEspeciesAjuste[i]);
        esp->addWidget(r);
        GrupoEsp->addButton(r, i);
    }
    Painel->adicionarLinha(QStringLiteral("Espécie"), {RadioGroupEsp});
    // idClicked answers the user's clicks only, so carregarEspecie can set the buttons without
    // writing the value back into the record.
    connect(GrupoEsp, &QButtonGroup::idClicked, this, [this](int id) {
        if (!DM || !DM->Q.editando()) return;
        DM->Q.campo(QStringLiteral("ajusteestesp")).definirValor(kEspeciesAjuste.value(id));
    });

    GroupBoxItens = new QGroupBox(QStringLiteral("Itens"), corpo());
    GroupBoxItens->setObjectName(QStringLiteral("GroupBoxItens"));
    auto *itens = new QVBoxLayout(GroupBoxItens);
    auto *linha = new QGridLayout;
    EditProCod = editAjuste(GroupBoxItens, "EditProCod", false, 90);
    TCompCtrl::Create(EditProCod);
    bbPro = new QToolButton(GroupBoxItens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("Pro."));
    bbPro->setToolTip(QStringLiteral("Listagem de Produtos"));
    bbPro->setFocusPolicy(Qt::NoFocus);
    bbModoBusca = new QToolButton(GroupBoxItens);
    bbModoBusca->setObjectName(QStringLiteral("bbModoBusca"));
    bbModoBusca->setArrowType(Qt::DownArrow);
    bbModoBusca->setToolTip(QStringLiteral("Busca por código, referência ou código de barras"));
    bbModoBusca->setFocusPolicy(Qt::NoFocus);
    EditProDes = editAjuste(GroupBoxItens, "EditProDes", true);
    EditUveCod = editAjuste(GroupBoxItens, "EditUveCod", true);
    // Hidden, but part of the flow: it carries the packaging's code from the search to the panel,
    // and its being filled is how the other methods know that a packaging was chosen.
    EditUveCod->setVisible(false);
    EditUveDes = editAjuste(GroupBoxItens, "EditUveDes", true, 160);
    EditUveUn = editAjuste(GroupBoxItens, "EditUveUn", true, 50);
    EditUveMult = editAjuste(GroupBoxItens, "EditUveMult", true, 70);
    ComboNatureza = new QComboBox(GroupBoxItens);
    ComboNatureza->setObjectName(QStringLiteral("ComboNatureza"));
    // "S" is the value the rules take as an exit. With "E" first, a fresh combo starts as an
    // entry.
    ComboNatureza->addItems({QStringLiteral("E"), QStringLiteral("S")});
    EditQtde = editAjuste(GroupBoxItens, "EditQtde", false, 90);
    // Enter in "Quantidade" puts the item into the grid; the key is taken before the panel's own
    DeclararEnterProprio(EditQtde);
    InstalarRotinaTecla(EditQtde, [this](QChar &t) {
        if (t == QChar(Tecla::Enter)) {
            // Clearing the key consumes it, so Enter stores the item and does nothing more in the
            // edit.
            t = QChar();
            if (PainelGRID) PainelGRID->Gravar();
            return;
        }
        // Only printable characters and Backspace go through the number filter; other control
        // characters pass untouched.
        if (t.unicode() >= 0x20 || t == QChar(Tecla::Retrocesso)) FiltrarTeclaValor(t, EditQtde->text(), false, false);
    });
    // The first entry has no widget because the product's cell holds the edit and its two buttons
    // in a layout of their own. That is why the loop below starts at 1.
    const QList<std::pair<const char *, QWidget *>> colunas = {
        {"Pro.", nullptr}, {"Descrição", EditProDes}, {"Embalagem", EditUveDes}, {"Un.", EditUveUn}, {"Mult.", EditUveMult},
        {"Natureza", ComboNatureza}, {"Quantidade", EditQtde}};
    auto *codigo = new QHBoxLayout;
    codigo->addWidget(EditProCod);
    codigo->addWidget(bbPro);
    codigo->addWidget(bbModoBusca);
    linha->addWidget(new QLabel(QStringLiteral("Produto"), GroupBoxItens), 0, 0);
    linha->addLayout(codigo, 1, 0);
    for (int i = 1; i < colunas.size(); ++i) {
        linha->addWidget(new QLabel(QString::fromUtf8(colunas[i].first), GroupBoxItens), 0, i);
        linha->addWidget(colunas[i].second, 1, i);
    }
    linha->addWidget(EditUveCod, 1, int(colunas.size()));
    itens->addLayout(linha);
    auto *estoque = new QGroupBox(QStringLiteral("Estoque"), GroupBoxItens);
    estoque->setObjectName(QStringLiteral("GroupBoxEstoque"));
    auto *le = new QHBoxLayout(estoque);
    EditAtual = editAjuste(estoque, "EditAtual", true, 100);
    EditUtilizado = editAjuste(estoque, "EditUtilizado", true, 100);
    EditDisponivel = editAjuste(estoque, "EditDisponivel", true, 100);
    EditPrevisto = editAjuste(estoque, "EditPrevisto", true, 100);
    for (const auto &[rotulo, e] : {std::pair{"Atual", EditAtual}, std::pair{"Utilizado", EditUtilizado},
                                    std::pair{"Disponível", EditDisponivel}, std::pair{"Previsto", EditPrevisto}}) {
        le->addWidget(new QLabel(QString::fromUtf8(rotulo), estoque));
        le->addWidget(e);
    }
    itens->addWidget(estoque);
    GridItens = new QTableView(GroupBoxItens);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    itens->addWidget(GridItens, 1);
    // the header keeps its own height; the items' group, and in it the grid, takes the rest
    layoutCorpo()->setStretchFactor(Painel, 0);
    layoutCorpo()->addWidget(GroupBoxItens, 1);
    // wide enough for the grid's columns up to the available stock, tall enough for its rows
    resize(1240, 680);

    connect(bbModoBusca, &QToolButton::clicked, this, [this] {
        // The caption of bbPro is itself the search mode and goes round from "Pro." to "Ref." to
        // "C.B." and back. SairProduto, gravar and tbNovoClick read or set this text, so it cannot
        // be changed as a mere label.
        const QString atual = bbPro->text();
        bbPro->setText(atual == QLatin1String("Pro.") ? QStringLiteral("Ref.") : atual == QLatin1String("Ref.") ? QStringLiteral("C.B.")
                                                                                                              : QStringLiteral("Pro."));
    });
    connect(bbPro, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    // textEdited fires on typing only, so clearing or filling the edit by code runs no stock
    // query. The combo's signal also fires on changes made by code; AtualizarPrevisao then returns
    // early if no product is there.
    connect(EditQtde, &QLineEdit::textEdited, this, [this] { AtualizarPrevisao(); });
    connect(ComboNatureza, &QComboBox::currentIndexChanged, this, [this] { AtualizarPrevisao(); });

    for (QToolButton *b : {BotaoBarra(this, QStringLiteral("tbBuscar")), BotaoBarra(this, QStringLiteral("tbImprimir")),
                           BotaoBarra(this, QStringLiteral("tbListagem"))})
        if (b) declararSemGravacao(b);
    // These hooks can run before CriarControle has made the data module and the panel, so the
    // methods behind them must bear null pointers.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { aoMudarEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { carregarEspecie(); };
}

std::unique_ptr<TControleCRUD> TFormAjusteEst::CriarControle()
{
    // The inherited control is dropped; the call is made for the data module it creates, which
    // everything below needs.
    TFormCRUDModulo::CriarControle();   // makes the data module and its data source
    VincularGrade(GridItens, &DM->DsAjusteEstI,
                  // widths of their own: the calculated texts would take their 254 characters'
                  // width and push packaging, nature and quantities out of the window
                  {{QStringLiteral("ajusteestiprocod"), QStringLiteral("Código"), 70},
                   {QStringLiteral("proref"), QStringLiteral("Referência"), 100},
                   {QStringLiteral("uvecodbar"), QStringLiteral("Cód. Barras"), 120},
                   {QStringLiteral("prodes"), QStringLiteral("Descrição"), 250},
                   {QStringLiteral("ajusteestiuvedes"), QStringLiteral("Embalagem"), 130},
                   {QStringLiteral("ajusteestiuveun"), QStringLiteral("Un."), 45},
                   {QStringLiteral("ajusteestiuvemult"), QStringLiteral("Mult."), 55},
                   {QStringLiteral("ajusteestinatureza"), QStringLiteral("Natureza"), 75},
                   {QStringLiteral("ajusteestiqtde"), QStringLiteral("Quantidade"), 90},
                   {QStringLiteral("qtdeest"), QStringLiteral("Qtde. Est."), 90},
                   {QStringLiteral("qtdeestdisp"), QStringLiteral("Qtde. Est. Disp."), 110}});
    PainelGRID = new TPainelGRID(GridItens);
    TDataSet &i = DM->QAjusteEstI;
    // The product is the key, by which the panel looks for an existing row. The hidden packaging
    // edit is bound as well, so its code is stored with the item. Quantity is declared as the last
    // field, the one whose Enter stores the row.
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiprocod")), EditProCod, pcChave);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiuvecod")), EditUveCod, pcComum);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiuvedes")), EditUveDes, pcComum);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiuveun")), EditUveUn, pcComum);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiuvemult")), EditUveMult, pcComum);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestinatureza")), ComboNatureza, pcComum, true);
    PainelGRID->AdicionarCampo(&i.campo(QStringLiteral("ajusteestiqtde")), EditQtde, pcUltimo);
    // an item stored (or removed): the panel's figures belong to no item any more
    PainelGRID->OnTotalizar = [this](const auto &) {
        // These five edits are not bound to the panel, so clearing the panel does not reach them
        // and they are emptied here.
        for (QLineEdit *e : {EditProDes, EditAtual, EditUtilizado, EditDisponivel, EditPrevisto}) e->clear();
    };
    // installed after the panel's own: the typed text becomes a product before the panel
    // looks for its row
    EditProCod->installEventFilter(this);
    // The control keeps plain pointers to the window and the data module and does not delete them.
    return std::make_unique<TControleAjusteEst>(FonteDados, this, DM);
}

// A saved adjustment is final: neither altered nor deleted (the buttons stay disabled on every
// state change; a key that reaches the handlers does nothing).
void TFormAjusteEst::tbAlterarClick() { exigirDireito(TDireito::Alterar); }
void TFormAjusteEst::tbExcluirClick() { exigirDireito(TDireito::Excluir); }

bool TFormAjusteEst::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditProCod) {
        if (evento->type() == QEvent::FocusIn) {
            // Remembers the code the user found on entering, so that SairProduto can tell a mere
            // pass through the field from a new code.
            m_codigoEntrada = EditProCod->text();
        } else if (evento->type() == QEvent::FocusOut && EditProCod->isVisible()) {
            // Qt does not support exceptions leaving an event handler, so whatever SairProduto
            // throws is caught and shown here, with the code cleared first. The visibility test
            // above keeps a window that is being hidden from starting a search.
            try {
                SairProduto();
            } catch (const std::exception &e) {
                EditProCod->clear();
                MostrarErroGravacao(e);
            }
        }
    }
    // The event is passed on in every case, so the edit still handles its own focus change.
    return TFormCRUDModulo::eventFilter(objeto, evento);
}

void TFormAjusteEst::aoMudarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    // the product panel, its search button and the item grid only while inserting or editing
    GroupBoxItens->setEnabled(editando);
    GridItens->setEnabled(editando);
    bbPro->setEnabled(editando);
    RadioGroupEsp->setEnabled(editando);
    // Set to disabled in every state, not only outside editing, because the inherited state change
    // may have enabled them.
    for (const char *b : {"tbAlterar", "tbExcluir"})
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(false);
    // Outside editing the panel must show no leftover item. The panel is still null when a state
    // change comes before CriarControle.
    if (!editando && PainelGRID) PainelGRID->Limpar();
    if (!editando)
        for (QLineEdit *e : {EditProDes, EditAtual, EditUtilizado, EditDisponivel, EditPrevisto}) e->clear();
    carregarEspecie();
}

void TFormAjusteEst::carregarEspecie()
{
    if (!DM) return;
    const QString esp = DM->Q.ativo() && !DM->Q.vazio() ? DM->Q.campo(QStringLiteral("ajusteestesp")).texto() : QString();
    // An empty or unknown kind gives -1, which matches no button id, so all the buttons end up
    // unchecked.
    const int id = kEspeciesAjuste.indexOf(esp);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are set and restored afterwards.
    GrupoEsp->setExclusive(false);
    for (QAbstractButton *b : GrupoEsp->buttons()) b->setChecked(GrupoEsp->id(b) == id);
    GrupoEsp->setExclusive(true);
}

void TFormAjusteEst::tbNovoClick()
{
    TFormCRUDModulo::tbNovoClick();
    // A new adjustment starts with the search by code again, whatever mode the last one was left
    // in.
    bbPro->setText(QStringLiteral("Pro."));
}

void TFormAjusteEst::tbGravarClick()
{
    // The toolbar's route: ExecutarGravacao wraps the save, whereas GravarPeloControle lets its
    // exceptions reach the caller.
    if (exigirDireito(direitoGravacao())) ExecutarGravacao([this] { gravar(); });
}

void TFormAjusteEst::GravarPeloControle()
{
    // A missing right must reach the caller as an exception; with a plain return, a save asked for
    // on closing would look done and the adjustment would be lost.
    if (!exigirDireito(direitoGravacao())) throw Abortar();
    gravar();
}

void TFormAjusteEst::gravar()
{
    TDataSet &h = DM->Q;
    // Nothing is saved outside insert or edit. The product code is tested below only while its
    // edit still has the focus and the mode is "Pro.": SairProduto runs on leaving the field, so a
    // save started from inside it has not checked the text yet. A text that is no number becomes 0
    // there.
    if (!h.editando()) return;
    // a product code left in the edit must exist
    if (EditProCod->hasFocus() && !EditProCod->text().trimmed().isEmpty() && bbPro->text() == QLatin1String("Pro.")
        && !::ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0"), EditProCod->text().trimmed().toInt()))
        throw Excecao(QStringLiteral("Código \"Produto\" inexistente!"));
    GravarAjusteEstoque(*DM, this);
    // Called by hand once the save has returned, so that what follows a change of row also follows
    // a save.
    if (h.aposRolar) h.aposRolar(h);
}

void TFormAjusteEst::tbBuscarClick()
{
    // the adjustments of the logged company whose reason is like the typed text
    const TFiltroSQL busca{QStringLiteral("select ajusteestcod, ajusteestempparcod, ajusteestmotivo, "
                                          "to_char(ajusteestcadhorario, 'dd/mm/yyyy') as \"Data\" from ajusteest "
                                          "where ajusteestmotivo like :0 and ajusteestempparcod = cast(:1 as integer) "
                                          "order by ajusteestmotivo"),
                           {QStringLiteral("%"), EmpresaAtual}};
    // The statement's first parameter starts as "%", which matches every reason that is not null,
    // and the search is tied to the reason's field.
    ExecutarGravacao([&] { PesquisarReabrir(busca, FonteDados, DM->Q.localizarCampo(QStringLiteral("ajusteestmotivo"))); });
}

void TFormAjusteEst::tbImprimirClick()
{
    TDataSet &h = DM->Q;
    // The code is taken before the report is built; without a header row it is 0.
    const int codigo = h.ativo() && !h.vazio() ? h.campo(QStringLiteral("ajusteestcod")).inteiro() : 0;
    ExecutarGravacao([&] {
        TRelatorioVisualizador r(QStringLiteral("zb_ajuste_estoque"));
        r.AdicionarParametro(QStringLiteral("P_AJUSTECOD"), QString::number(codigo));
        r.Visualizar(frVisualizar);
    });
}

void TFormAjusteEst::tbListagemClick()
{
    // the adjustments of the companies the user may reach: the logged one and those of usuemp
    // (codes of the session, integers)
    const QString sql = QStringLiteral("select ajusteestcod,ajusteestempparcod,ajusteestmotivo from ajusteest "
                                       "where ajusteestempparcod = %1 or ajusteestempparcod in "
                                       "(select usuempempparcod from usuemp where usuempfunparcod = %2) "
                                       "order by ajusteestmotivo")
                            .arg(EmpresaAtual)
                            .arg(ParceiroUsuarioLogado);
    ExecutarGravacao([&] { ImprimirListagem(FonteDados, QStringLiteral("Ajuste"), sql); });
}

void TFormAjusteEst::SairProduto()
{
    // Opening the search window takes the focus from the edit and brings control back here;
    // PesquisaAberta stops a second search from starting inside the first.
    if (PesquisaAberta || !DM || !DM->Q.editando()) return;
    const QString texto = EditProCod->text().trimmed();
    // An emptied code gives up the item in the panel. The description is cleared apart, since the
    // panel does not hold it.
    if (texto.isEmpty()) {
        PainelGRID->Limpar();
        EditProDes->clear();
        return;
    }
    // The same code with a packaging already chosen keeps that packaging; without this, merely
    // passing through the field would ask for it again.
    if (texto == m_codigoEntrada && !EditUveCod->text().isEmpty()) {
        IniciarItem(texto.toInt(), EditUveCod->text().toInt());
        return;
    }
    // How the text is read depends on the caption of bbPro. Product 0 means nothing was found and
    // leads to the search, more than one packaging leads to a choice, and otherwise the item
    // starts with the packaging found.
    const ProdutoEncontrado p = LocalizarProdutoUve(texto, BuscaDoBotao(bbPro->text()), EmpresaAtual);
    if (p.produto == 0) {
        EditProCod->clear();
        PesquisarProduto();
        return;
    }
    if (p.embalagens > 1) {
        if (PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, SQLEmbalagensUve(), false, true, true, {p.produto})
            || !EditUveCod->text().isEmpty())
            IniciarItem(EditProCod->text().toInt(), EditUveCod->text().toInt());
        return;
    }
    IniciarItem(p.produto, p.embalagem);
}

void TFormAjusteEst::PesquisarProduto()
{
    if (!DM || !DM->Q.editando()) return;
    // Emptied first, so that a filled packaging after the search can only come from the row chosen
    // there.
    EditUveCod->clear();
    if (PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, SQLPesquisaProdutoUve(), false) && !EditUveCod->text().isEmpty())
        IniciarItem(EditProCod->text().toInt(), EditUveCod->text().toInt());
}

void TFormAjusteEst::IniciarItem(int produto, int embalagem)
{
    // The join asks for a packaging that belongs to the product, so a pair that does not fit gives
    // no row and the panel stays as it was.
    const QVariantList v = SelecionarValor(QStringLiteral("select prodes, uvedes, uveun, uvemult from pro join uve on uveprocod = procod "
                                                          "where procod = :0 and uvecod = :1"),
                                           QVariantList{produto, embalagem})
                               .toList();
    if (v.size() != 4) return;
    EditProCod->setText(QString::number(produto));
    EditUveCod->setText(QString::number(embalagem));
    EditProDes->setText(ValorTexto(v[0]));
    EditUveDes->setText(ValorTexto(v[1]));
    EditUveUn->setText(ValorTexto(v[2]));
    // Written with a decimal comma, because AtualizarPrevisao turns this same text back into a
    // number with TextoParaValor.
    EditUveMult->setText(TextoNumeroAjuste(ValorDecimal(v[3])));
    // Counts the resolved code as the one found on entering: leaving the field again unchanged
    // takes the short way in SairProduto, even when the user had typed a reference or barcode.
    m_codigoEntrada = EditProCod->text();
    const TSaldoAjuste s = LerSaldoAjuste(DM->EmpresaAjuste(), produto);
    EditAtual->setText(numeroPrevisao(s.atual));
    EditUtilizado->setText(numeroPrevisao(s.utilizado));
    AtualizarPrevisao();
}

void TFormAjusteEst::AtualizarPrevisao()
{
    // Without both product and packaging there is no multiplier to count with, and DM is not
    // touched before this test.
    if (EditProCod->text().trimmed().isEmpty() || EditUveCod->text().isEmpty()) return;
    // The stock is read again at each change of quantity or nature, so the preview follows
    // movements made meanwhile by others. With 100 in stock, 30 committed, multiplier 12 and an
    // exit of 2, it shows 70 available and 46 foreseen.
    const TSaldoAjuste s = LerSaldoAjuste(DM->EmpresaAjuste(), EditProCod->text().trimmed().toInt());
    const TPrevisaoAjuste p =
        PreverAjuste(s, TextoParaValor(EditUveMult->text()), ComboNatureza->currentText(), TextoParaValor(EditQtde->text()));
    EditDisponivel->setText(numeroPrevisao(p.disponivel));
    EditPrevisto->setText(numeroPrevisao(p.previsto));
}
