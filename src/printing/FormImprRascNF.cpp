/*
 * Builds a window that picks invoices by loading, order or invoice number and passes the choice on
 * for printing. The constructor creates the fields and ties each of the three code fields to a
 * lookup through vincular, with queries that share the company filters defined at the top. The
 * print button gathers the field texts, has ParametrosImprRascNF turn them into one parameter text
 * and, only if it gets one, calls AbrirGerenciadorImpressao with the key RASCUNHO_NF. The global
 * FormImprRascNF points at the instance built last until that instance is destroyed.
 */
#include "printing/FormImprRascNF.h"

#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "printing/ParametrosImprRascNF.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The company's loadings with an outgoing invoice that is not deleted (:1 the company).
const QString kCarregamentos = QStringLiteral(
    " coalesce(carsta, '') <> 'EX' and carempparcod = :1 and exists (select 1 from nf join opnf on opnfcod = nfopnfcod"
    " where nfcarcod = carcod and nfempparcod = :1 and coalesce(nfsta, '') <> 'EX' and opnfnat = 'S')");
// The company's invoiced orders with such an invoice.
const QString kPedidos = QStringLiteral(
    " pvsta = 'FT' and pvempparcod = :1 and exists (select 1 from nf join opnf on opnfcod = nfopnfcod"
    " where nfpvcod = pvcod and nfempparcod = :1 and coalesce(nfsta, '') <> 'EX' and opnfnat = 'S')");
// The company's invoices, not deleted, outgoing or customer returns.
const QString kNotasRascunho = QStringLiteral(
    " nfempparcod = :1 and coalesce(nfsta, '') <> 'EX' and (opnfnat = 'S' or opnftopnfcod = 'DC')");

QLineEdit *Edit(QWidget *pai, const char *nome, bool leitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    // A read-only box takes no focus, so Tab goes straight from one editable field to the next.
    if (leitura) e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QToolButton *Botao(QWidget *pai, const char *nome, const char *dica)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(dica));
    // Without focus, a click on the button leaves the cursor in its edit, so the click alone does
    // not fire that edit's editingFinished.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The layout reparents the controls to the new row widget, which is itself a child of pai, so
// disabling pai still disables them all. The final stretch keeps them packed to the left.
QWidget *Linha(QWidget *pai, std::initializer_list<QWidget *> controles)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : controles) l->addWidget(c);
    l->addStretch(1);
    return w;
}

// True for one plain code, blanks around it allowed: " 123 " matches, while "10-20", "5;7" and an
// empty text do not.
bool CodigoSimplesCampo(const QString &texto) { return QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(texto).hasMatch(); }

} // namespace

TFormImprRascNF::TFormImprRascNF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImprRascNF"));
    setWindowTitle(QStringLiteral("Imprimir Rascunho"));
    // Closing the window deletes it, so a pointer kept elsewhere is invalid after that; the
    // destructor clears the global one.
    setAttribute(Qt::WA_DeleteOnClose);
    FormImprRascNF = this;
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("IMPRIMIR RASCUNHO [V24.02.20.1]"), corpo()), 1);
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    tbImprimir->setToolTip(QStringLiteral("Imprimir Rascunho"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    topo->addWidget(tbImprimir);
    topo->addWidget(tbSair);
    layout->addLayout(topo);

    PanelCampos = new QWidget(corpo());
    PanelCampos->setObjectName(QStringLiteral("PanelCampos"));
    auto *form = new QFormLayout(PanelCampos);
    EditCar = Edit(PanelCampos, "EditCar", false);
    EditPed = Edit(PanelCampos, "EditPed", false);
    EditNum = Edit(PanelCampos, "EditNum", false);
    EditSerie = Edit(PanelCampos, "EditSerie", true);
    EditNFCod = Edit(PanelCampos, "EditNFCod", true);
    bbLCar = Botao(PanelCampos, "bbLCar", "Listagem de Carregamentos");
    bbLPed = Botao(PanelCampos, "bbLPed", "Listagem de Pedidos");
    bbLNum = Botao(PanelCampos, "bbLNum", "Listagem de Notas Fiscais");
    CBModelo = new QComboBox(PanelCampos);
    CBModelo->setObjectName(QStringLiteral("CBModelo"));
    CBModelo->addItems({QStringLiteral("TODOS"), QStringLiteral("RASCUNHO"), QStringLiteral("DANFE")});
    CBModelo->setCurrentIndex(0);
    form->addRow(QStringLiteral("Carregamento:"), Linha(PanelCampos, {EditCar, bbLCar}));
    form->addRow(QStringLiteral("Pedido:"), Linha(PanelCampos, {EditPed, bbLPed}));
    form->addRow(QStringLiteral("Nota Fiscal:"),
                 Linha(PanelCampos, {EditNum, bbLNum, new QLabel(QStringLiteral("Série"), PanelCampos), EditSerie,
                                     new QLabel(QStringLiteral("Código"), PanelCampos), EditNFCod}));
    form->addRow(QStringLiteral("Modelo"), CBModelo);
    layout->addWidget(PanelCampos);
    layout->addStretch(1);

    // the lookups, the company bound as :1
    vincular(EditCar, bbLCar, QStringLiteral("select carempparcod, carsta from car where carcod = :0 and") + kCarregamentos,
                            QStringLiteral("select carcod as \"Código\", carempparcod as \"Empresa\","
                                           " cast(to_char(carcadhorario, 'dd/mm/yyyy HH24:MI:SS') as varchar(30)) as \"Horário\","
                                           " mot.parfan as \"Motorista\" from car left join par mot on mot.parcod = carmotparcod"
                                           " where cast(carcod as varchar(10)) like :0 and") +
                                kCarregamentos + QStringLiteral(" order by 1 desc limit 1000"),
                            {});
    // The lookup compares the code with "=", the list compares it as text with "like", so the list
    // can also work from a partial code. Both end in the same filter, so an order the list offers
    // is also one the lookup accepts.
    vincular(EditPed, bbLPed,
                                             QStringLiteral("select pvempparcod, pvsta, pardes from pv left join par on parcod = pvcliparcod"
                                                            " where pvcod = :0 and") + kPedidos,
                                             QStringLiteral("select pvcod as \"Codigo\", pvsta as \"Sta\", pardes as \"Razao\" from pv"
                                                            " left join par on parcod = pvcliparcod where cast(pvcod as varchar(254)) like :0 and") +
                                                 kPedidos + QStringLiteral(" order by pvcod desc, pvempparcod desc"),
                                             {});
    // The first query returns nfserie and nfcod in the order of the two boxes given as
    // descriptions; change both together. One number may exist in several series, so the query is
    // ordered to make the row that comes first predictable.
    vincular(EditNum, bbLNum,
                                             QStringLiteral("select nfserie, nfcod from nf join opnf on opnfcod = nfopnfcod"
                                                            " where nfnum = :0 and") + kNotasRascunho + QStringLiteral(" order by nfserie, nfcod"),
                                             QStringLiteral("select nfnum as \"Numero\", nfserie as \"Serie\", nfcod as \"Codigo\","
                                                            " nfparcod as \"Parceiro\", pardes as \"Razao\" from nf join opnf on opnfcod = nfopnfcod"
                                                            " left join par on parcod = nfparcod where cast(nfnum as varchar(254)) like :0 and") +
                                                 kNotasRascunho + QStringLiteral(" order by nfnum desc, nfserie desc, nfparcod, nfempparcod"),
                                             {EditSerie, EditNFCod});
    // a new invoice number forgets the invoice found
    connect(EditNum, &QLineEdit::textEdited, this, [this] {
        // textEdited fires when the user types but not on setText, so a number filled in by
        // program leaves both boxes alone. Without the clearing, the code of the earlier invoice
        // would be passed to the print together with the newly typed number.
        EditSerie->clear();
        EditNFCod->clear();
    });

    declararSemGravacao(tbImprimir);
    connect(tbImprimir, &QPushButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 220);
}

TFormImprRascNF::~TFormImprRascNF()
{
    // With two instances the younger one owns the global: if A is built, then B, and A is
    // destroyed, the pointer must go on naming B.
    if (FormImprRascNF == this) FormImprRascNF = nullptr;
}

// Joins one code field to its button, its lookup query and its list query. In both queries :0 is
// the code and :1 the company. The shared filters begin with a blank because they are appended
// straight after "and".
void TFormImprRascNF::vincular(QLineEdit *edit, QToolButton *botao, const QString &sqlDescricao, const QString &sqlLista,
                               const QList<QWidget *> &descricoes)
{
    // a field holds a selection formula: only a plain code is looked up on leaving it
    auto lookup = std::make_shared<TCriadorLookup *>(nullptr);
    // The slot is connected before the lookup exists, so it captures a shared holder that is
    // filled just below; the null test covers the time until then. A formula such as "10-20" is
    // left as typed and no lookup runs for it.
    connect(edit, &QLineEdit::editingFinished, this, [edit, lookup] {
        if (*lookup && CodigoSimplesCampo(edit->text())) (*lookup)->Pesquisar(edit);
    });
    *lookup = VincularLookupCodigo(edit, botao, sqlDescricao, sqlLista, descricoes);
    (*lookup)->ParametrosAdicionais = {EmpresaAtual};
    // Letters cannot be typed, but the pattern does not check that a formula is well formed: "--;"
    // passes. As any text of these characters, even an empty one, is acceptable, the validator
    // never holds back editingFinished.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,;?\\- ]*")), edit));
}

bool TFormImprRascNF::tbImprimirClick()
{
    MostrarAguarde(agProcessando);
    PanelCampos->setEnabled(false);
    tbImprimir->setEnabled(false);
    tbSair->setEnabled(false);
    // The destructor closes the wait window and enables the controls again on every way out from
    // here: no parameters, a normal return or an exception from the calls below. It must be
    // declared before those calls.
    struct Reabilitar {
        TFormImprRascNF *w;
        ~Reabilitar()
        {
            FecharAguarde();
            w->PanelCampos->setEnabled(true);
            w->tbImprimir->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    TCamposImprRascNF campos{EditCar->text(), EditPed->text(), EditNum->text(), EditNFCod->text(), CBModelo->currentIndex()};
    const std::optional<QString> parametros = ParametrosImprRascNF(EmpresaAtual, campos);
    // Without parameters the manager is not called and the fields keep their texts. The true below
    // means that the manager was called, not that something was printed.
    if (!parametros) return false;
    AbrirGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), *parametros);
    return true;
}
