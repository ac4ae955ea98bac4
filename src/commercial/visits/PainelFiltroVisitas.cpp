/*
 * Builds three groups of filter controls and copies their state into a TFiltroVisitas on request.
 * Each code edit with a lookup goes through linhaCodigo, which adds a list button and a
 * description and registers a TCriadorLookup; its callback asks SQLPesquisa for the statement, so
 * the state typed in EditUF counts. m_uso, set at construction, decides where the seller is
 * searched and which values Filtro takes. Filtro reads the combos by index, so the order of their
 * items is part of the filter's meaning.
 */
#include "commercial/visits/PainelFiltroVisitas.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

QComboBox *Combo(QWidget *pai, const char *nome, const QStringList &itens, int atual = 0)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(atual);
    return c;
}

QDateEdit *Data(QWidget *pai, const char *nome, const QDate &d)
{
    auto *e = new QDateEdit(d, pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

// Highlights the control while it has the focus.
class Destaque : public QObject {
public:
    using QObject::QObject;
    // The constructor installs this on widgets alone, which is what makes the static_casts valid;
    // another kind of object would break them.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) DestacarCampo(static_cast<QWidget *>(o));
        else if (e->type() == QEvent::FocusOut) RestaurarCorCampo(static_cast<QWidget *>(o));
        return false;
    }
};

// Maintenance accepts as seller a code found in rca or in fun. The union removes duplicates, so a
// code present in both comes out once, and partners whose parsit is 'I' are left out. :0 is the
// code here and the name pattern in the list below.
const QString kDescreverVendedor = QStringLiteral(
    "select pardes from (select distinct rcaparcod from (select rcaparcod from rca union select funparcod from fun) as a) as f "
    "join par on parcod =:0 and rcaparcod=parcod and parsit<>'I'");
const QString kListarVendedor = QStringLiteral(
    "select parcod as Codigo,pardes as Nome from (select distinct rcaparcod from (select rcaparcod from rca union select funparcod from fun) as a) as f "
    "join par on pardes like :0 and rcaparcod=parcod and parsit<>'I' order by Nome");

} // namespace

// The order of creation matters: a group comes before its edits, an edit before the row that wraps
// it, and the focus filter last, because it walks the children that exist by then. All four date
// edits start on hoje, which the caller supplies.
TPainelFiltroVisitas::TPainelFiltroVisitas(Uso uso, const QDate &hoje, QWidget *pai) : QWidget(pai), m_uso(uso)
{
    setObjectName(QStringLiteral("TabFiltro"));
    const bool manutencao = uso == Uso::Manutencao;
    auto *colunas = new QHBoxLayout(this);

    auto *visita = new QGroupBox(QStringLiteral("Visita"), this);
    auto *fv = new QFormLayout(visita);
    // Index 2 starts the combo on "Todas"; Filtro passes the index on, so adding or moving an item
    // changes what the number means.
    ComboSit = Combo(visita, "ComboSit", {QStringLiteral("Pendentes"), QStringLiteral("Realizadas"), QStringLiteral("Todas")}, 2);
    ComboTipo = Combo(visita, "ComboTipo", {QStringLiteral("Todos"), QStringLiteral("Normal"), QStringLiteral("Retorno"), QStringLiteral("Pós Venda")});
    EditVisita = CriarEditCodigoConsulta(visita, QStringLiteral("EditVisita"));
    ComboData = Combo(visita, "ComboData", {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Agendamento"), QStringLiteral("Dt. Realização")});
    DtiV = Data(visita, "DtiV", hoje);
    DtfV = Data(visita, "DtfV", hoje);
    CheckQdataVisita = new QCheckBox(QStringLiteral("Qualquer Data"), visita);
    CheckQdataVisita->setObjectName(QStringLiteral("CheckQdataVisita"));
    CheckQdataVisita->setChecked(manutencao);
    EditVend = CriarEditCodigoConsulta(visita, QStringLiteral("EditVend"));
    // Index 5 is the sixth title, so TitulosOrdemVisitas must keep at least six entries for this
    // start position to exist.
    ComboOrdemV = Combo(visita, "ComboOrdemV", TitulosOrdemVisitas(), 5);
    ComboCrescV = Combo(visita, "ComboCrescV", {QStringLiteral("Cresc."), QStringLiteral("Decre.")});
    if (manutencao) {
        fv->addRow(QStringLiteral("Situação"), ComboSit);
        fv->addRow(QStringLiteral("Tipo"), ComboTipo);
        fv->addRow(QStringLiteral("Qtde de Visitas Realizadas"), EditVisita);
    } else {
        fv->addRow(QStringLiteral("Tipo"), ComboTipo);
        // Both controls are created in either use so that their members are set, but here no
        // layout holds them; left visible, they would sit loose over the group.
        ComboSit->hide();
        EditVisita->hide();
    }
    auto *periodo = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboData, DtiV, DtfV, CheckQdataVisita}) periodo->addWidget(w);
    fv->addRow(QStringLiteral("Período"), periodo);
    fv->addRow(QStringLiteral("Vendedor"), linhaCodigo(EditVend));
    auto *ordemV = new QHBoxLayout;
    ordemV->addWidget(ComboOrdemV);
    ordemV->addWidget(ComboCrescV);
    fv->addRow(QStringLiteral("Ordenar"), ordemV);

    auto *cliente = new QGroupBox(QStringLiteral("Cliente"), this);
    auto *fc = new QFormLayout(cliente);
    EditAV = CriarEditCodigoConsulta(cliente, QStringLiteral("EditAV"));
    EditLoc = CriarEditCodigoConsulta(cliente, QStringLiteral("EditLoc"));
    EditRCAExt = CriarEditCodigoConsulta(cliente, QStringLiteral("EditRCAExt"));
    EditCli = CriarEditCodigoConsulta(cliente, QStringLiteral("EditCli"));
    EditUF = new QLineEdit(cliente);
    EditUF->setObjectName(QStringLiteral("EditUF"));
    EditUF->setMaxLength(2);
    EditUF->setMaximumWidth(40);
    EditUF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), EditUF));
    // textEdited fires for typing and not for setText, so rewriting the text here does not call
    // this slot again: "sp" becomes "SP" in one pass.
    connect(EditUF, &QLineEdit::textEdited, EditUF, [this](const QString &t) { EditUF->setText(t.toUpper()); });
    EditMun = CriarEditCodigoConsulta(cliente, QStringLiteral("EditMun"));
    EditRA = CriarEditCodigoConsulta(cliente, QStringLiteral("EditRA"));
    EditRCA = CriarEditCodigoConsulta(cliente, QStringLiteral("EditRCA"));
    EditCGCod = CriarEditCodigoConsulta(cliente, QStringLiteral("EditCGCod"));
    fc->addRow(QStringLiteral("Área de Venda"), linhaCodigo(EditAV));
    fc->addRow(QStringLiteral("Localidade"), linhaCodigo(EditLoc));
    fc->addRow(QStringLiteral("Vendedor (Alternativo)"), linhaCodigo(EditRCAExt));
    fc->addRow(QStringLiteral("Cliente"), linhaCodigo(EditCli));
    auto *ufMun = new QHBoxLayout;
    ufMun->addWidget(EditUF);
    ufMun->addWidget(new QLabel(QStringLiteral("Município"), cliente));
    ufMun->addWidget(linhaCodigo(EditMun), 1);
    fc->addRow(QStringLiteral("UF"), ufMun);
    fc->addRow(QStringLiteral("Ramo de Atividade"), linhaCodigo(EditRA));
    fc->addRow(QStringLiteral("Vendedor"), linhaCodigo(EditRCA));
    fc->addRow(QStringLiteral("Grupo"), linhaCodigo(EditCGCod));
    // Fills the three member pointers through its arguments, so it must run before the names are
    // set below.
    QHBoxLayout *animais = CriarFiltroValorConsulta(cliente, ComboFlagQtde, EditQtdeAnimais, EditQtdeAnimais2);
    ComboFlagQtde->setObjectName(QStringLiteral("ComboFlagQtde"));
    EditQtdeAnimais->setObjectName(QStringLiteral("EditQtdeAnimais"));
    EditQtdeAnimais2->setObjectName(QStringLiteral("EditQtdeAnimais2"));
    fc->addRow(QStringLiteral("Qtde de Animais"), animais);
    CheckCliSemVisita = new QCheckBox(QStringLiteral("Clientes sem visita em aberto"), cliente);
    CheckCliSemVisita->setObjectName(QStringLiteral("CheckCliSemVisita"));
    fc->addRow(CheckCliSemVisita);
    ComboEnd = Combo(cliente, "ComboEnd", {QStringLiteral("Endereço de Cadastro"), QStringLiteral("Endereço de Entrega")});
    fc->addRow(QStringLiteral("Endereço"), ComboEnd);
    ComboOrdem = Combo(cliente, "ComboOrdem", TitulosOrdemClientes(), 2);
    ComboCresc = Combo(cliente, "ComboCresc", {QStringLiteral("Cresc."), QStringLiteral("Decre.")});
    auto *ordemC = new QHBoxLayout;
    ordemC->addWidget(ComboOrdem);
    ordemC->addWidget(ComboCresc);
    fc->addRow(QStringLiteral("Ordenar"), ordemC);
    EditNumRegistros = CriarEditCodigoConsulta(cliente, QStringLiteral("EditNumRegistros"));
    fc->addRow(QStringLiteral("Limitar número de registros:"), EditNumRegistros);

    auto *acumulado = new QGroupBox(QStringLiteral("Acumulado de Compras"), this);
    auto *fa = new QFormLayout(acumulado);
    QHBoxLayout *valor = CriarFiltroValorConsulta(acumulado, ComboFlagV, Edit1, Edit2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    fa->addRow(QStringLiteral("Valor Acumulado"), valor);
    DtiUC = Data(acumulado, "DtiUC", hoje);
    DtfUC = Data(acumulado, "DtfUC", hoje);
    CheckQdataUC = new QCheckBox(QStringLiteral("Qualquer Data"), acumulado);
    CheckQdataUC->setObjectName(QStringLiteral("CheckQdataUC"));
    CheckQdataUC->setChecked(true);
    auto *uc = new QHBoxLayout;
    uc->addWidget(DtiUC);
    uc->addWidget(new QLabel(QStringLiteral("até"), acumulado));
    uc->addWidget(DtfUC);
    uc->addWidget(CheckQdataUC);
    fa->addRow(QStringLiteral("Data da última Compra"), uc);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(visita);
    esquerda->addWidget(acumulado);
    esquerda->addStretch();
    colunas->addLayout(esquerda);
    colunas->addWidget(cliente, 1);

    auto *destaque = new Destaque(this);
    // findChildren also descends into the groups and rows, so this has to stay after the last
    // control is created. Combos and date edits are picked by type, line edits one by one; the
    // code edits with a lookup are left out.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QDateEdit *>(w) || w == EditUF || w == EditNumRegistros || w == EditVisita
            || w == EditQtdeAnimais || w == EditQtdeAnimais2 || w == Edit1 || w == Edit2)
            w->installEventFilter(destaque);
}

// Wraps a code edit into one row with its list button and description. Adding the edit to the
// row's layout moves it from the group to the new widget, so the group's form must receive the
// returned row and not the edit itself. The edit needs its object name beforehand, since the other
// two names derive from it.
QWidget *TPainelFiltroVisitas::linhaCodigo(QLineEdit *codigo)
{
    auto *linha = new QWidget(codigo->parentWidget());
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // mid(4) drops "Edit": EditAV gives a button bbAV and, below, a description EditAVDes.
    QToolButton *botao = CriarBotaoLista(linha, QStringLiteral("bb") + codigo->objectName().mid(4));
    botao->setEnabled(true);
    QLineEdit *descricao = CriarEditDescricao(linha, codigo->objectName() + QStringLiteral("Des"));
    descricao->setMinimumWidth(140);
    h->addWidget(codigo);
    h->addWidget(botao);
    h->addWidget(descricao, 1);
    // The callback fills sql by reference when the lookup asks for it, so the statement follows
    // the panel's state at that moment and not the state at construction.
    auto *lookup = TCriadorLookup::Create(codigo, {descricao}, botao, [this](QWidget *sender, int tipo, QString &sql) {
        sql = SQLPesquisa(sender, tipo);
        // the municipality's state travels bound, after the code or pattern
        if (TCriadorLookup *l = m_lookups.value(sender)) {
            const QString uf = EditUF->text().trimmed().toUpper();
            // Must agree with SQLPesquisa, which adds :1 under the same test: with "SP" the
            // statement filters on munufsigla=:1 and the list holds "SP"; with a blank state both
            // are absent. Other edits get an empty list, since their statements use :0 alone.
            l->ParametrosAdicionais = sender == EditMun && !uf.isEmpty() ? QVariantList{uf} : QVariantList{};
        }
    });
    // Registered after Create, and the callback looks itself up here; a call made earlier would
    // supply the SQL and leave the extra parameters untouched.
    m_lookups.insert(codigo, lookup);
    return linha;
}

// Picks the statement by comparing the edit's pointer with the members. Kind 1 binds a code to :0
// and selects its description; any other value lists the codes and names that match a pattern. An
// edit it doesn't know gives an empty statement.
QString TPainelFiltroVisitas::SQLPesquisa(QWidget *edit, int tipo) const
{
    const bool descrever = tipo == 1;
    // a representative or group "0" is not looked up
    const auto zero = [](const QWidget *e) { return static_cast<const QLineEdit *>(e)->text().trimmed() == QLatin1String("0"); };
    if (edit == EditAV)
        return descrever ? QStringLiteral("select av_descricao as Descrição from area_venda where av_codigo =:0")
                         : QStringLiteral("select av_codigo as codigo,av_descricao as Descrição from area_venda where av_descricao like :0 order by Descrição");
    if (edit == EditCGCod) {
        // Only the describe is held back: the list still works with "0" in the edit, and "00" is
        // looked up like another code.
        if (descrever && zero(edit)) return {};
        return descrever ? QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo=:0")
                         : QStringLiteral("select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao");
    }
    if (edit == EditCli)
        return descrever ? QStringLiteral("select pardes from par join cli on cliparcod=:0 and parsit<>'I' and cliparcod=parcod")
                         : QStringLiteral("select cliparcod,pardes as Descrição,parcnpjcpf as CPF from par join cli on pardes like :0 and parsit<>'I' "
                                          "and cliparcod=parcod order by pardes");
    if (edit == EditMun) {
        const bool uf = !EditUF->text().trimmed().isEmpty();
        return descrever ? QStringLiteral("select mundes from mun where muncod=:0") + (uf ? QStringLiteral(" and munufsigla=:1") : QString())
                         : QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0") + (uf ? QStringLiteral(" and munufsigla=:1") : QString())
                               + QStringLiteral(" order by mundes");
    }
    // Both seller edits of the customer group share one search; they differ in the field Filtro
    // writes to.
    if (edit == EditRCA || edit == EditRCAExt) {
        if (descrever && zero(edit)) return {};
        return descrever ? QStringLiteral("select pardes from par join rca on rcaparcod=:0 and parsit<>'I' and rcaparcod=parcod")
                         : QStringLiteral("select rcaparcod,pardes as Descrição from par join rca on pardes like :0 and parsit<>'I' and rcaparcod=parcod "
                                          "order by pardes");
    }
    if (edit == EditLoc)
        return descrever ? QStringLiteral("select locdes from loc where loccod =:0")
                         : QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes");
    if (edit == EditRA)
        return descrever ? QStringLiteral("select rades from ra where racod =:0") : QStringLiteral("select racod,rades from ra where rades like :0 order by rades");
    if (edit == EditVend) {
        // Rescheduling joins rca directly, so a code found in fun alone brings no description and
        // no list row.
        if (m_uso == Uso::Reagendamento)
            return descrever ? QStringLiteral("select pardes from rca join par on parcod =:0 and rcaparcod=parcod and parsit<>'I'")
                             : QStringLiteral("select parcod as Codigo,pardes as Nome from rca join par on pardes like :0 and rcaparcod=parcod "
                                              "and parsit<>'I' order by Nome");
        return descrever ? kDescreverVendedor : kListarVendedor;
    }
    return {};
}

// Takes a snapshot of the controls without checking it: codes, counts and values go as typed text,
// and the dates go along even when their "Qualquer Data" box is ticked. Whoever uses the filter
// has to parse the text and look at those flags.
TFiltroVisitas TPainelFiltroVisitas::Filtro() const
{
    TFiltroVisitas f;
    const bool manutencao = m_uso == Uso::Manutencao;
    // Rescheduling has no situation to choose, so it is fixed at 0, the position of "Pendentes".
    f.situacao = manutencao ? ComboSit->currentIndex() : 0;
    f.tipo = ComboTipo->currentIndex();
    if (manutencao) f.qtdeVisitas = EditVisita->text();
    f.tipoData = ComboData->currentIndex();
    f.dtiV = DtiV->date();
    f.dtfV = DtfV->date();
    f.qualquerDataVisita = CheckQdataVisita->isChecked();
    f.vendedor = EditVend->text();
    f.ordemV = ComboOrdemV->currentIndex();
    f.decrescenteV = ComboCrescV->currentIndex() == 1;
    f.areaVenda = EditAV->text();
    f.localidade = EditLoc->text();
    f.rcaAlternativo = EditRCAExt->text();
    f.cliente = EditCli->text();
    f.uf = EditUF->text();
    f.municipio = EditMun->text();
    f.ramo = EditRA->text();
    f.rca = EditRCA->text();
    f.grupo = EditCGCod->text();
    // A plain cast, so the combo's items must stand in the order of the TComparacaoVisitas values;
    // the same goes for ComboFlagV below.
    f.comparacaoAnimais = static_cast<TComparacaoVisitas>(ComboFlagQtde->currentIndex());
    f.animais1 = EditQtdeAnimais->text();
    f.animais2 = EditQtdeAnimais2->text();
    f.semVisitaAberta = CheckCliSemVisita->isChecked();
    f.enderecoEntrega = ComboEnd->currentIndex() == 1;
    f.ordemC = ComboOrdem->currentIndex();
    f.decrescenteC = ComboCresc->currentIndex() == 1;
    f.limite = EditNumRegistros->text();
    f.comparacaoValor = static_cast<TComparacaoVisitas>(ComboFlagV->currentIndex());
    f.valor1 = Edit1->text();
    f.valor2 = Edit2->text();
    f.dtiUC = DtiUC->date();
    f.dtfUC = DtfUC->date();
    f.qualquerDataUC = CheckQdataUC->isChecked();
    return f;
}
