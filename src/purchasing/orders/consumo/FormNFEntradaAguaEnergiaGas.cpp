/*
 * Runs the window where a water, energy or gas bill is entered, saved, searched and deleted.
 * DM.Nota holds the bill: mostrar() copies it to the fields, lerCabecalho() copies the header
 * back, and items move one at a time between the item fields and the list in DM.Nota. The window
 * is either viewing or editing, and definirEstado() switches the two by setting m_editando, which
 * most handlers test first. Checks and writes go through m_servico, whose errors name a field that
 * mostrarErro() brings into focus. After a save, a deletion or an abandoned entry, Carregar()
 * loads the bill again or empties the window and returns to viewing.
 */
#include "purchasing/orders/consumo/FormNFEntradaAguaEnergiaGas.h"

#include "purchasing/orders/consumo/CodigosConsumo.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An invalid date becomes blank text, the counterpart of lerCabecalho(), which reads blank text as
// an invalid date.
QString dataServ(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
// The text must match the pattern exactly; anything else gives an invalid QDate, which the caller
// has to test.
QDate lerDataServ(const QString &t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); }
QString valorServ(const Decimal &v) { return v.paraTextoBR(2, true); }

} // namespace

TFormNFEntradaAguaEnergiaGas::TFormNFEntradaAguaEnergiaGas(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFEntradaAguaEnergiaGas"));
    // The window is destroyed when it closes, so the destructor has to clear the global pointer
    // set at the end of this constructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrada de Água/Energia Elétrica/Gás"));
    m_servico = TServicoNotaServEntrada(EmpresaAtual);
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("ENTRADA DE ÁGUA/ENERGIA ELÉTRICA/GÁS [v22.03.14.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoGravar, BotaoExcluir, BotaoBuscar, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    auto edit = [](QWidget *p, const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        // Description fields are filled by the lookups, so they are left out of the tab order and
        // cannot be clicked into.
        if (leitura) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto botao = [](QWidget *p, const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, p);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    // Puts the label in column 0 and all the widgets of the line side by side in column 1, so
    // lines with different numbers of fields still align.
    auto linha = [](QGridLayout *g, QWidget *p, int l, const QString &rotulo, const QList<QWidget *> &ws) {
        g->addWidget(new QLabel(rotulo, p), l, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws) h->addWidget(w);
        g->addLayout(h, l, 1);
    };

    // ---- "Cabeçalho"
    auto *cab = new QWidget;
    PageControl->addTab(cab, QStringLiteral("Cabeçalho"));
    auto *gc = new QGridLayout(cab);
    EditFornecedor = edit(cab, "EditFornecedor");
    BtnFornecedor = botao(cab, "BtnFornecedor", QStringLiteral("..."));
    EditFornecedorDes = edit(cab, "EditFornecedorDes", true);
    EditFornecedorFan = edit(cab, "EditFornecedorFan", true);
    BtnFornecedorNovo = botao(cab, "BtnFornecedorNovo", QStringLiteral("+"));
    linha(gc, cab, 0, QStringLiteral("Fornecedor"), {EditFornecedor, BtnFornecedor, EditFornecedorDes, new QLabel(QStringLiteral("Nome Fantasia"), cab),
                                                     EditFornecedorFan, BtnFornecedorNovo});
    EditOperacao = edit(cab, "EditOperacao");
    BtnOperacao = botao(cab, "BtnOperacao", QStringLiteral("..."));
    EditOperacaoDes = edit(cab, "EditOperacaoDes", true);
    linha(gc, cab, 1, QStringLiteral("Operação"), {EditOperacao, BtnOperacao, EditOperacaoDes});
    EditNumero = edit(cab, "EditNumero");
    EditSerie = edit(cab, "EditSerie");
    EditSerie->setMaxLength(2);
    EditSubSerie = edit(cab, "EditSubSerie");
    EditEmissao = edit(cab, "EditEmissao");
    EditEntrada = edit(cab, "EditEntrada");
    linha(gc, cab, 2, QStringLiteral("Número"), {EditNumero, new QLabel(QStringLiteral("Série"), cab), EditSerie, new QLabel(QStringLiteral("Sub- Série"), cab),
                                                 EditSubSerie, new QLabel(QStringLiteral("Emissão"), cab), EditEmissao,
                                                 new QLabel(QStringLiteral("Entrada"), cab), EditEntrada});
    EditCobranca = edit(cab, "EditCobranca");
    BtnCobranca = botao(cab, "BtnCobranca", QStringLiteral("..."));
    EditCobrancaDes = edit(cab, "EditCobrancaDes", true);
    EditVencimento = edit(cab, "EditVencimento");
    linha(gc, cab, 3, QStringLiteral("Cobrança"), {EditCobranca, BtnCobranca, EditCobrancaDes, new QLabel(QStringLiteral("Vencimento"), cab), EditVencimento});
    ComboModelo = new QComboBox(cab);
    ComboModelo->setObjectName(QStringLiteral("ComboModelo"));
    ComboModelo->addItems(ItensModeloConsumo());
    ComboTipoLigacao = new QComboBox(cab);
    ComboTipoLigacao->setObjectName(QStringLiteral("ComboTipoLigacao"));
    ComboTipoLigacao->addItems(ItensTipoLigacao());
    ComboGrupoTensao = new QComboBox(cab);
    ComboGrupoTensao->setObjectName(QStringLiteral("ComboGrupoTensao"));
    ComboGrupoTensao->addItems(ItensGrupoTensao());
    // Left without items here; CarregarCodigosConsumo() fills it according to the model chosen.
    ComboConsumo = new QComboBox(cab);
    ComboConsumo->setObjectName(QStringLiteral("ComboConsumo"));
    linha(gc, cab, 4, QStringLiteral("Modelo"), {ComboModelo, new QLabel(QStringLiteral("Tipo de Ligação"), cab), ComboTipoLigacao});
    linha(gc, cab, 5, QStringLiteral("Grupo de Tensão"), {ComboGrupoTensao});
    linha(gc, cab, 6, QStringLiteral("Código de Consumo"), {ComboConsumo});
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    gc->addWidget(new QLabel(QStringLiteral("Observação"), cab), 7, 0);
    gc->addWidget(MemoObs, 7, 1);

    // ---- "Itens"
    auto *itens = new QWidget;
    PageControl->addTab(itens, QStringLiteral("Itens"));
    auto *vi = new QVBoxLayout(itens);
    auto *gi = new QGridLayout;
    vi->addLayout(gi);
    EditServico = edit(itens, "EditServico");
    BtnServico = botao(itens, "BtnServico", QStringLiteral("..."));
    EditServicoDes = edit(itens, "EditServicoDes", true);
    EditValor = edit(itens, "EditValor");
    EditObsItem = edit(itens, "EditObsItem");
    linha(gi, itens, 0, QStringLiteral("Produto"), {EditServico, BtnServico, EditServicoDes, new QLabel(QStringLiteral("Vl.Total"), itens), EditValor});
    linha(gi, itens, 1, QStringLiteral("Observação"), {EditObsItem});
    EditCFOP = edit(itens, "EditCFOP");
    BtnCFOP = botao(itens, "BtnCFOP", QStringLiteral("..."));
    EditCST = edit(itens, "EditCST");
    BtnCST = botao(itens, "BtnCST", QStringLiteral("..."));
    EditCSTPisCofins = edit(itens, "EditCSTPisCofins");
    BtnCSTPisCofins = botao(itens, "BtnCSTPisCofins", QStringLiteral("..."));
    // These three descriptions have no member of their own. They are filled by their lookups and
    // emptied by limparItem(), which finds them by their place in the tab.
    auto *cstDes = edit(itens, "EditCSTDes", true), *cfopDes = edit(itens, "EditCFOPDes", true), *pisDes = edit(itens, "EditCSTPisCofinsDes", true);
    linha(gi, itens, 2, QStringLiteral("CFOP"), {EditCFOP, BtnCFOP, cfopDes, new QLabel(QStringLiteral("CST"), itens), EditCST, BtnCST, cstDes,
                                                new QLabel(QStringLiteral("CST Pis/Cofins"), itens), EditCSTPisCofins, BtnCSTPisCofins, pisDes});
    auto *gimp = new QHBoxLayout;
    // Creates the twelve tax fields and registers each under a key made of prefix and tax, such as
    // "aliqicms" or "vlicmsst". CalcularImpostosItem(), IncluirItem() and CarregarItemExistente()
    // build or spell out the same keys, so a changed prefix or tax name must be changed there too.
    for (const auto &grupo : {std::pair{"icms", "ICMS"}, std::pair{"icmsst", "ICMS ST"}, std::pair{"cofins", "Cofins"}, std::pair{"pis", "Pis"}}) {
        auto *g = new QGroupBox(QString::fromLatin1(grupo.second), itens);
        auto *gg = new QGridLayout(g);
        int l = 0;
        for (const auto &c : {std::pair{"aliq", "Alíq."}, std::pair{"bc", "Base de Cálc."}, std::pair{"vl", "Valor"}}) {
            const QString chave = QString::fromLatin1(c.first) + QString::fromLatin1(grupo.first);
            auto *e = new QLineEdit(g);
            e->setObjectName(QStringLiteral("Edit_") + chave);
            Impostos[chave] = e;
            // The caption has an accented letter, so it is read as UTF-8; fromLatin1 would break
            // that letter into two characters.
            gg->addWidget(new QLabel(QString::fromUtf8(c.second), g), l, 0);
            gg->addWidget(e, l++, 1);
        }
        gimp->addWidget(g);
    }
    vi->addLayout(gimp);
    GridItens = new QTableWidget(0, 5, itens);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Serviço"), QStringLiteral("Vl.Venda"), QStringLiteral("Qtde"),
                                          QStringLiteral("Obs.:")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    vi->addWidget(GridItens, 1);
    LabelTotal = new QLabel(corpo());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    v->addWidget(LabelTotal);

    // ---- lookups (values bound; the company after the code)
    VincularLookupCodigo(EditFornecedor, BtnFornecedor,
                         QStringLiteral("select pardes, parfan from par join forn on forparcod = :0 and forparcod = parcod"),
                         QStringLiteral("select forparcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJ/CPF\" "
                                        "from par join forn on forparcod = parcod where pardes like :0 order by pardes"),
                         {EditFornecedorDes, EditFornecedorFan});
    // Both statements carry the same conditions on type, nature and situation, so the search list
    // offers the same operations that a typed code is accepted for.
    VincularLookupCodigo(EditOperacao, BtnOperacao,
                         QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0 and opnftopnfcod = 'SE' and opnfnat = 'E' and opnfsit = 'A'"),
                         QStringLiteral("select opnfcod as \"Código\", opnfdes || ' - ' || opnfsta as \"Descrição\" from opnf where opnftopnfcod = 'SE' "
                                        "and opnfnat = 'E' and opnfsit = 'A' and opnfdes like :0 order by 2"),
                         {EditOperacaoDes});
    VincularLookupCodigo(EditCobranca, BtnCobranca, QStringLiteral("select tcdes from tc where tccod = :0 and tccom = 'S'"),
                         QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where tccom = 'S' and tcdes like :0 order by tccod"),
                         {EditCobrancaDes});
    VincularLookupCodigo(EditServico, BtnServico,
                         QStringLiteral("select cast(proservdes as varchar(100)) as proservdes from proserv where proservcod = :0"),
                         QStringLiteral("select proservcod as \"Código\", proservdes as \"Descrição\" from proserv where proservdes like :0 order by proservdes"),
                         {EditServicoDes});
    // The pointer is kept because the second bound value, the CFOP origin, depends on the supplier
    // and is replaced while the window is in use.
    m_lookupCFOP = VincularLookupCodigo(
        EditCFOP, BtnCFOP, QStringLiteral("select cfopdes from cfop where cfopcod = :0 and cfopnat = 'E' and cfoporig = :1"),
        QStringLiteral("select cfopcod as \"Código\", cfopdes as \"Descrição\" from cfop where cast(cfopdes as varchar(254)) like :0 "
                       "and cfopnat = 'E' and cfoporig = :1 order by cfopcod"),
        {cfopDes});
    // Starting value only; eventFilter() sets the real origin each time EditCFOP receives the
    // focus.
    m_lookupCFOP->ParametrosAdicionais = {QStringLiteral("E")};
    VincularLookupCodigo(EditCST, BtnCST, QStringLiteral("select csttributacao from cst where cstcod = :0"),
                         QStringLiteral("select cstcod as \"CST\", csttributacao as \"Descrição\" from cst where cast(csttributacao as varchar(254)) like :0 "
                                        "order by cstcod"),
                         {cstDes});
    auto *lpis = VincularLookupCodigo(
        EditCSTPisCofins, BtnCSTPisCofins,
        // values bind in the order their placeholders appear: code or pattern, then company
        QStringLiteral("select cstpiscofins_descricao from cstpiscofins where cstpiscofins_cod = :0 and cstpiscofins_regtribcod = "
                       "(select empregtribcod from emp where empparcod = :1) and cstpiscofins_nat in ('E','A')"),
        QStringLiteral("select cstpiscofins_cod as \"Código\", cstpiscofins_descricao as \"Descrição\" from cstpiscofins "
                       "where cstpiscofins_descricao like :0 and cstpiscofins_regtribcod = (select empregtribcod from emp where empparcod = :1) "
                       "and cstpiscofins_nat in ('E','A') order by 2"),
        {pisDes});
    // The company selects the tax regime whose PIS/COFINS codes are accepted.
    lpis->ParametrosAdicionais = {EmpresaAtual};

    // ---- actions
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Opens the registration routine and, during an entry, empties the supplier so that its code
    // has to be given again.
    connect(BtnFornecedorNovo, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            AbrirRotinaPorChave(QStringLiteral("formcli"));
            if (m_editando) {
                EditFornecedor->clear();
                EditFornecedorDes->clear();
            }
        });
    });
    // The energy fields and the consumption codes both depend on the model. This runs for a choice
    // by the user and also when mostrar() moves the combo to another index.
    connect(ComboModelo, &QComboBox::currentIndexChanged, this, [this] {
        AjustarCamposEnergia();
        CarregarCodigosConsumo();
    });
    // A description appearing means that the lookup found the service, and this is the moment to
    // check whether the bill already has it. The empty text sent by limparItem() is ignored.
    connect(EditServicoDes, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && m_editando) ExecutarTratandoExcecao([this] { CarregarItemExistente(); });
    });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        // Grid rows and DM.Nota.itens share the same index, because mostrarItens() writes one row
        // for each item in list order.
        if (!m_editando || l < 0 || l >= DM.Nota.itens.size()) return;
        ExecutarTratandoExcecao([this, l] {
            EditServico->setText(QString::number(DM.Nota.itens[l].servico));
            EditServicoDes->setText(DM.Nota.itens[l].descricao);
            CarregarItemExistente();
        });
    });
    // Covers only the line edits that exist by now, so it has to come after all the fields have
    // been created.
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->installEventFilter(this);
    definirKeyPreview(true);
    FormNFEntradaAguaEnergiaGas = this;
    // Starts in viewing state with an empty bill; the fields open for typing only after Novo().
    Carregar(0);
}

TFormNFEntradaAguaEnergiaGas::~TFormNFEntradaAguaEnergiaGas()
{
    // A newer window may have taken over the global pointer, and in that case it must be left
    // alone.
    if (FormNFEntradaAguaEnergiaGas == this) FormNFEntradaAguaEnergiaGas = nullptr;
}

// Compares the supplier's state with the company's: the same state gives "E", another state "I",
// and a supplier with no state or with "EX" gives "F". For example, SP against SP gives "E" and RJ
// against SP gives "I". The supplier is read from the field and not from DM.Nota, because the
// header is copied there only when saving.
QString TFormNFEntradaAguaEnergiaGas::origemCFOP() const
{
    const QString sql = QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0");
    const QString uf = ValorTexto(SelecionarValor(sql, EditFornecedor->text().toInt())).trimmed();
    const QString ufEmpresa = ValorTexto(SelecionarValor(sql, EmpresaAtual)).trimmed();
    if (uf.isEmpty() || uf == QLatin1String("EX")) return QStringLiteral("F");
    return uf == ufEmpresa ? QStringLiteral("E") : QStringLiteral("I");
}

// Needs DM.Nota to be loaded already, since the delete button depends on its servcod: a saved bill
// can be deleted, while an empty one or one being typed cannot.
void TFormNFEntradaAguaEnergiaGas::definirEstado(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    tbExcluir->setEnabled(!editando && DM.Nota.servcod > 0);
    tbBuscar->setEnabled(!editando);
    // Most header fields become read-only instead of disabled, so their text can still be selected
    // and copied while viewing.
    for (QLineEdit *e : {EditFornecedor, EditOperacao, EditNumero, EditSerie, EditSubSerie, EditEmissao, EditEntrada, EditCobranca})
        e->setReadOnly(!editando);
    MemoObs->setReadOnly(!editando);
    for (QWidget *w : std::initializer_list<QWidget *>{EditVencimento, ComboModelo, ComboConsumo, BtnFornecedor, BtnFornecedorNovo, BtnOperacao,
                                                       BtnCobranca, EditServico, BtnServico, EditValor, EditObsItem, EditCFOP, BtnCFOP, EditCST,
                                                       BtnCST, EditCSTPisCofins, BtnCSTPisCofins})
        w->setEnabled(editando);
    for (QLineEdit *e : Impostos) e->setEnabled(editando);
    // Comes last because it combines the m_editando value set above with the model on screen.
    AjustarCamposEnergia();
}

void TFormNFEntradaAguaEnergiaGas::AjustarCamposEnergia()
{
    const bool energia = CodigoDoItem(ComboModelo->currentText(), 2) == QLatin1String("06");
    // Other models have no connection type or voltage group. Going back to the blank items makes
    // lerCabecalho() read 0 and an empty text, so no choice made earlier under "06" is saved with
    // a gas or water bill.
    if (!energia) {
        ComboTipoLigacao->setCurrentIndex(0);
        ComboGrupoTensao->setCurrentIndex(0);
    }
    ComboTipoLigacao->setEnabled(energia && m_editando);
    ComboGrupoTensao->setEnabled(energia && m_editando);
}

// Refilling drops the current choice, so a stored consumption code has to be selected after this
// call, never before.
void TFormNFEntradaAguaEnergiaGas::CarregarCodigosConsumo()
{
    ComboConsumo->clear();
    ComboConsumo->addItems(ItensCodigoConsumo(CodigoDoItem(ComboModelo->currentText(), 2)));
    ComboConsumo->setCurrentIndex(0);
}

// Writes the header, the grid and the total, but neither clears the item fields nor sets the
// state; Carregar() and Novo() do both afterwards.
void TFormNFEntradaAguaEnergiaGas::mostrar()
{
    const TNotaServEntrada &n = DM.Nota;
    // Code 0 is shown as blank, and lerCabecalho() turns blank back into 0 through toInt().
    auto cod = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    EditFornecedor->setText(cod(n.fornecedor));
    EditOperacao->setText(cod(n.operacao));
    EditCobranca->setText(cod(n.cobranca));
    EditNumero->setText(cod(n.numero));
    EditSerie->setText(n.serie);
    EditSubSerie->setText(n.subserie);
    EditEmissao->setText(dataServ(n.emissao));
    EditEntrada->setText(dataServ(n.entrada));
    EditVencimento->setText(dataServ(n.vencimento));
    MemoObs->setPlainText(n.observacao);
    // The two columns arrive as a list. value() returns an empty variant when the supplier is not
    // found, so both names become blank without a separate test.
    const QVariantList f = SelecionarValor(QStringLiteral("select pardes, parfan from par where parcod = :0"), n.fornecedor).toList();
    EditFornecedorDes->setText(ValorTexto(f.value(0)));
    EditFornecedorFan->setText(ValorTexto(f.value(1)));
    // Read by code alone, without the conditions of the lookup, so a saved bill still shows its
    // operation after that operation has stopped being offered for new bills.
    EditOperacaoDes->setText(n.operacao > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0"), n.operacao))
                                            : QString());
    EditCobrancaDes->setText(n.cobranca > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), n.cobranca)) : QString());
    // the model's work refills the consumption codes before they are selected
    ComboModelo->setCurrentIndex(qMax(0, IndiceDoCodigo(ItensModeloConsumo(), n.modelo, 2)));
    // The combo signals only a change of index. When the model stays at the same index, as on the
    // first load with the blank model, no signal comes and this call fills the consumption codes.
    CarregarCodigosConsumo();
    // An unknown code gives -1, which qMax turns into the blank item; left at -1, the combo would
    // show no item at all.
    ComboConsumo->setCurrentIndex(qMax(0, IndiceDoCodigo(ItensCodigoConsumo(n.modelo), n.consumo, 2)));
    ComboTipoLigacao->setCurrentIndex(n.tipoLigacao > 0 ? qMax(0, IndiceDoCodigo(ItensTipoLigacao(), QString::number(n.tipoLigacao), 1)) : 0);
    ComboGrupoTensao->setCurrentIndex(qMax(0, IndiceDoCodigo(ItensGrupoTensao(), n.grupoTensao, 2)));
    mostrarItens();
}

// Rebuilds the whole grid from DM.Nota and is called after each change to the list, so that rows,
// indexes and total stay in step. The quantity column is a constant "1", as items hold no
// quantity.
void TFormNFEntradaAguaEnergiaGas::mostrarItens()
{
    const QList<TItemServEntrada> &itens = DM.Nota.itens;
    GridItens->setRowCount(int(itens.size()));
    for (int l = 0; l < itens.size(); ++l) {
        const QStringList t{QString::number(itens[l].servico), itens[l].descricao, valorServ(itens[l].valor), QStringLiteral("1"), itens[l].obs};
        for (int c = 0; c < t.size(); ++c) GridItens->setItem(l, c, new QTableWidgetItem(t[c]));
    }
    LabelTotal->setText(QStringLiteral("Valor Total : ") + valorServ(DM.Nota.total()));
}

// Copies the header fields into DM.Nota and throws at the first date that cannot be read. The
// fields before that date have been copied by then, which does no harm because the next attempt
// copies them all again.
void TFormNFEntradaAguaEnergiaGas::lerCabecalho()
{
    TNotaServEntrada &n = DM.Nota;
    n.fornecedor = EditFornecedor->text().toInt();
    n.operacao = EditOperacao->text().toInt();
    n.cobranca = EditCobranca->text().toInt();
    n.numero = EditNumero->text().toInt();
    n.serie = EditSerie->text().trimmed();
    n.subserie = EditSubSerie->text().trimmed();
    const auto data = [](QLineEdit *e, const QString &campo) {
        // A blank date is not an error here; it goes on as an invalid QDate to the checks that
        // follow.
        if (e->text().trimmed().isEmpty()) return QDate();
        const QDate d = lerDataServ(e->text());
        // The field name travels with the error so that mostrarErro() can open the right tab and
        // focus the date.
        if (!d.isValid()) throw ErroNotaServEntrada(QStringLiteral("Data inválida: ") + e->text().trimmed(), campo);
        return d;
    };
    n.emissao = data(EditEmissao, QStringLiteral("emissao"));
    n.entrada = data(EditEntrada, QStringLiteral("entrada"));
    n.vencimento = data(EditVencimento, QStringLiteral("vencimento"));
    n.modelo = CodigoDoItem(ComboModelo->currentText(), 2);
    n.consumo = CodigoDoItem(ComboConsumo->currentText(), 2);
    n.grupoTensao = CodigoDoItem(ComboGrupoTensao->currentText(), 2);
    n.tipoLigacao = CodigoDoItem(ComboTipoLigacao->currentText(), 1).toInt();
    n.observacao = MemoObs->toPlainText();
}

// Clears every line edit inside the second tab, including descriptions and tax fields, by testing
// which tab contains it. A field added to that tab is cleared without further code, but a tab
// inserted before it would change what widget(1) refers to.
void TFormNFEntradaAguaEnergiaGas::limparItem()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (PageControl->widget(1)->isAncestorOf(e)) e->clear();
}

// Leaves the window in viewing state with the bill of this code, or with an empty one for 0 or an
// unknown code. The state is set last because it depends on the servcod just loaded and on the
// model just shown.
void TFormNFEntradaAguaEnergiaGas::Carregar(int servcod)
{
    DM.Abrir(servcod, EmpresaAtual);
    mostrar();
    limparItem();
    definirEstado(false);
}

void TFormNFEntradaAguaEnergiaGas::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    DM.Novo();
    mostrar();
    limparItem();
    // Editing starts only after the fields have been filled and cleared, so handlers that test
    // m_editando do not react to those changes.
    definirEstado(true);
    PageControl->setCurrentIndex(0);
    EditFornecedor->setFocus();
}

// Expects the error's field name in the spelling used by both lists below. The tab is switched
// before the message, so the user reads it with the field in view, and the focus is set once the
// message is closed.
void TFormNFEntradaAguaEnergiaGas::mostrarErro(const ErroNotaServEntrada &e)
{
    static const QStringList doCabecalho{QStringLiteral("fornecedor"), QStringLiteral("operacao"), QStringLiteral("cobranca"), QStringLiteral("numero"),
                                         QStringLiteral("serie"), QStringLiteral("modelo"), QStringLiteral("tipoligacao"), QStringLiteral("grupotensao"),
                                         QStringLiteral("vencimento"), QStringLiteral("emissao"), QStringLiteral("entrada")};
    if (doCabecalho.contains(e.Campo)) PageControl->setCurrentIndex(0);
    if (e.Campo == QLatin1String("itens")) PageControl->setCurrentIndex(1);
    MostrarMensagem(e.mensagem(), tmAdvertencia);
    const QMap<QString, QWidget *> foco{{QStringLiteral("fornecedor"), EditFornecedor}, {QStringLiteral("operacao"), EditOperacao},
                                        {QStringLiteral("cobranca"), EditCobranca},     {QStringLiteral("numero"), EditNumero},
                                        {QStringLiteral("serie"), EditSerie},           {QStringLiteral("modelo"), ComboModelo},
                                        {QStringLiteral("tipoligacao"), ComboTipoLigacao}, {QStringLiteral("grupotensao"), ComboGrupoTensao},
                                        {QStringLiteral("vencimento"), EditVencimento}, {QStringLiteral("emissao"), EditEmissao},
                                        {QStringLiteral("servico"), EditServico},       {QStringLiteral("valor"), EditValor},
                                        {QStringLiteral("cfop"), EditCFOP},             {QStringLiteral("cst"), EditCST}};
    // value() gives a null pointer for a name without an entry, such as "itens" or an empty one,
    // and the focus then stays where it is.
    if (QWidget *w = foco.value(e.Campo)) w->setFocus();
}

// Returns true only when the bill was written. A refused right, a failed check, a "no" or a
// database error returns false with editing still on and the typed data kept, which FormClose()
// relies on to keep the window open.
bool TFormNFEntradaAguaEnergiaGas::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_editando) return false;
    // the focused code input's code must exist
    const QList<std::tuple<QLineEdit *, QLineEdit *, const char *>> codigos{
        {EditFornecedor, EditFornecedorDes, "Fornecedor"}, {EditOperacao, EditOperacaoDes, "Operação"}, {EditCobranca, EditCobrancaDes, "Cobrança"},
        {EditServico, EditServicoDes, "Produto"}};
    // Only the field with the focus is tested: a code was typed there, but its description is
    // still empty. The service is included, so a half-entered item also stops the save.
    for (const auto &[codigo, descricao, rotulo] : codigos)
        if (focusWidget() == codigo && !codigo->text().trimmed().isEmpty() && descricao->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Código \"") + QString::fromUtf8(rotulo) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            return false;
        }
    // The checks come before the question, so the user is not asked to confirm a bill that would
    // then be refused.
    try {
        lerCabecalho();
        m_servico.Conferir(DM.Nota);
    } catch (const ErroNotaServEntrada &e) {
        mostrarErro(e);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar essa entrada de serviço?"), tmConfirmacao) != mrYes) return false;
    try {
        const int servcod = m_servico.Gravar(DM.Nota);
        // Reads the bill back from the database, which also ends editing and enables deletion.
        Carregar(servcod);
        PageControl->setCurrentIndex(0);
        MostrarMensagem(QStringLiteral("Entrada gravada com sucesso."), tmInformacao);
        return true;
    } catch (const ErroNotaServEntrada &e) {
        // This error names a field to focus, while the general one below only has a message to
        // show.
        mostrarErro(e);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return false;
}

// Works on the saved bill on screen and refuses while a new one is being typed. Each way out
// before the deletion leaves the bill displayed.
bool TFormNFEntradaAguaEnergiaGas::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_editando || DM.Nota.servcod <= 0) return false;
    try {
        // the refusals before the question
        if (ExisteRegistro(QStringLiteral("select 1 from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                                          "join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                          "where docempparcod = :0 and cprservcod = :1 and docsta <> 'LA'"),
                           {EmpresaAtual, DM.Nota.servcod}))
            throw ErroNotaServEntrada(QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado."));
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esssa entrada?"), tmConfirmacao) != mrYes) return false;
        m_servico.Excluir(DM.Nota);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    Carregar(0);
    MostrarMensagem(QStringLiteral("Entrada excluída com sucesso"), tmInformacao);
    return true;
}

// Offers only bills with status "FT", searched by supplier name. The chosen code comes back
// through a line edit that is never shown, and closing the search without a choice leaves the
// current bill on screen.
void TFormNFEntradaAguaEnergiaGas::Buscar()
{
    if (m_editando) return;
    QLineEdit escolhido;
    // the saved bills of the companies the user may access
    const bool ok = PesquisarCodigoSemFonte(
        {&escolhido}, {},
        QStringLiteral("select servcod, servnfnum, servnfserie, servnfsubserie, servcliparcod, pardes, servvltotal from serv "
                       "join par on servcliparcod = parcod where pardes like :0 and servsta = 'FT' and (servempparcod = :1 or servempparcod in "
                       "(select usuempempparcod from usuemp where usuempfunparcod = :2)) order by pardes"),
        false, true, true, {EmpresaAtual, ParceiroUsuarioLogado});
    if (ok && escolhido.text().toInt() > 0) Carregar(escolhido.text().toInt());
}

// Checks whether the service just identified is already in the bill and, if so, asks what to do.
// Changing loads the stored values into the fields, deleting removes the item from the list, and
// any other answer clears the fields. A service not found in the list simply leaves the cursor at
// the value, ready for typing.
void TFormNFEntradaAguaEnergiaGas::CarregarItemExistente()
{
    const int servico = EditServico->text().toInt();
    EditValor->setFocus();
    for (int i = 0; i < DM.Nota.itens.size(); ++i) {
        const TItemServEntrada it = DM.Nota.itens[i];
        if (it.servico != servico) continue;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            EditObsItem->setText(it.obs);
            EditValor->setText(valorServ(it.valor));
            EditCFOP->setText(it.cfop > 0 ? QString::number(it.cfop) : QString());
            EditCST->setText(it.cst);
            EditCSTPisCofins->setText(it.cstPisCofins);
            const QList<std::pair<const char *, Decimal>> v{{"aliqicms", it.aliqICMS},     {"bcicms", it.bcICMS},       {"vlicms", it.vlICMS},
                                                            {"aliqicmsst", it.aliqICMSST}, {"bcicmsst", it.bcICMSST},   {"vlicmsst", it.vlICMSST},
                                                            {"aliqpis", it.aliqPIS},       {"bcpis", it.bcPIS},         {"vlpis", it.vlPIS},
                                                            {"aliqcofins", it.aliqCOFINS}, {"bccofins", it.bcCOFINS},   {"vlcofins", it.vlCOFINS}};
            for (const auto &p : v) Impostos[QString::fromLatin1(p.first)]->setText(valorServ(p.second));
            EditValor->selectAll();
            // The item stays in the list with its old values while it is edited; they change only
            // when IncluirItem() passes the fields to GravarItem().
            return;
        }
        if (r == QLatin1String("mrExcluir")) {
            // Removes the item from memory only; nothing is written to the database at this point.
            // The loop ends right after, so the shifted indexes are not used.
            DM.Nota.itens.removeAt(i);
            mostrarItens();
        }
        limparItem();
        return;
    }
}

// Recomputes the four tax amounts from base and rate, whichever tax field was left: a base of
// 200,00 at 18 gives 200 * 0,18 = 36,00. The result overwrites the text of the amount fields.
void TFormNFEntradaAguaEnergiaGas::CalcularImpostosItem()
{
    for (const char *g : {"icms", "icmsst", "pis", "cofins"}) {
        const QString grupo = QString::fromLatin1(g);
        const Decimal bc = TextoParaValor(Impostos[QStringLiteral("bc") + grupo]->text());
        const Decimal aliq = TextoParaValor(Impostos[QStringLiteral("aliq") + grupo]->text());
        Impostos[QStringLiteral("vl") + grupo]->setText(valorServ((bc * (aliq / Decimal(100))).arredondadoPar(2)));
    }
}

// Gathers the item fields and hands them to the service, which either accepts the item or throws.
// On an error the fields keep their text so that it can be corrected; on success they are cleared
// and the cursor returns to the service code for the next item.
void TFormNFEntradaAguaEnergiaGas::IncluirItem()
{
    TItemServEntrada i;
    i.servico = EditServico->text().toInt();
    i.descricao = EditServicoDes->text();
    i.valor = TextoParaValor(EditValor->text());
    i.obs = EditObsItem->text().trimmed();
    i.cfop = EditCFOP->text().toInt();
    i.cst = EditCST->text().trimmed();
    i.cstPisCofins = EditCSTPisCofins->text().trimmed();
    const auto v = [this](const char *c) { return TextoParaValor(Impostos[QString::fromLatin1(c)]->text()); };
    i.aliqICMS = v("aliqicms");
    i.bcICMS = v("bcicms");
    i.vlICMS = v("vlicms");
    i.aliqICMSST = v("aliqicmsst");
    i.bcICMSST = v("bcicmsst");
    i.vlICMSST = v("vlicmsst");
    i.aliqPIS = v("aliqpis");
    i.bcPIS = v("bcpis");
    i.vlPIS = v("vlpis");
    i.aliqCOFINS = v("aliqcofins");
    i.bcCOFINS = v("bccofins");
    i.vlCOFINS = v("vlcofins");
    try {
        // The list is changed only while editing; otherwise the item is just checked.
        if (m_editando) m_servico.GravarItem(DM.Nota, i);
        else m_servico.ValidarItem(i);
    } catch (const ErroNotaServEntrada &e) {
        mostrarErro(e);
        return;
    }
    mostrarItens();
    limparItem();
    EditServico->setFocus();
}

bool TFormNFEntradaAguaEnergiaGas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (auto *e = qobject_cast<QLineEdit *>(objeto)) {
        // Worked out when the field gains the focus and not once at the start, because the
        // supplier may have changed since the last item.
        if (evento->type() == QEvent::FocusIn && e == EditCFOP && m_lookupCFOP) m_lookupCFOP->ParametrosAdicionais = {origemCFOP()};
        if (evento->type() == QEvent::FocusOut && m_editando) {
            // key() searches the map by widget and returns an empty text for line edits that are
            // not tax fields, so only those twelve trigger the calculation.
            if (Impostos.key(e).size() > 0) CalcularImpostosItem();
            // With a service given, a value left blank becomes 0; without one the field stays
            // empty, so passing through an unused item line writes nothing.
            if (e == EditValor && !EditServico->text().isEmpty() && EditValor->text().trimmed().isEmpty()) EditValor->setText(QStringLiteral("0"));
        }
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            // The observation is the field that closes an item: Enter adds it to the bill.
            // Returning true stops the key there, so it does not reach the form's own handling.
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && e == EditObsItem) {
                ExecutarTratandoExcecao([this] { IncluirItem(); });
                return true;
            }
            // The due date ends the typing of the header, and Enter moves on to the first field of
            // the items.
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && e == EditVencimento) {
                PageControl->setCurrentIndex(1);
                EditServico->setFocus();
                return true;
            }
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormNFEntradaAguaEnergiaGas::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc asks before giving up a new bill, as every register window; otherwise it closes
    // the window
    if (tecla == Qt::Key_Escape && m_editando) {
        // Cleared before the question, so Esc counts as handled whatever the answer and does not
        // go on to close the window.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Carregar(0);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// While editing, a cancelled question or a "yes" whose save did not complete keeps the window
// open. "No" goes on to close it and the typed bill is lost.
void TFormNFEntradaAguaEnergiaGas::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            acao = TAcaoFechar::caNone;
            return;
        }
    }
    TFormBase::FormClose(sender, acao);
}
