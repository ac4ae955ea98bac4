/*
 * Builds and runs the register window of freight bills, for entry or exit according to
 * DefinirModo. The bill being shown or edited lives in m_c: mostrar copies it to the inputs,
 * lerCampos copies the inputs back, and m_servico loads, saves and deletes it. Inputs are found by
 * column name through Campos, Descricoes and BotoesLista, so the same names tie together the
 * layout, the column table and the lookups. m_estado (Consulta, Insercao, Edicao) decides what is
 * enabled and whether the signal handlers act, so it has to be Consulta while a stored bill is
 * being displayed. Invoices and instalments are edited in the lists of m_c and reach the service
 * when Gravar hands it the whole bill.
 */
#include "purchasing/orders/frete/FrmCFrete.h"

#include "purchasing/orders/frete/FormCTEBusca.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// the describe and list statements of the code inputs (":0" the code or the pattern; the
// company, when used, bound after it)
struct TLookupFrete {
    // The columns of "descricao" fill the description boxes from left to right, so their order and
    // number must match the boxes created for that input. The list statements put the code in the
    // first column. The members point at string literals, so nothing has to be freed.
    const char *coluna, *rotulo, *descricao, *lista;
};

// Shared by recipient and sender, in the lookups and in descreverTudo. The city comes from the cli
// row when climuncodent is filled and from parmuncod otherwise: with 15 and 20 the city shown is
// 15. The left joins keep a party that has no cli row or no city. Street and district are
// coalesced separately because joining a null with || would make the whole address null.
const char *const kDescreverParteFrete =
    "select pardes, parcnpjcpf, parierg, cast(coalesce(parrua, '') || ' ' || coalesce(parbai, '') as varchar(254)) as endereco, mundes, parcep, "
    "munufsigla from par left join cli on cliparcod = parcod left join mun on muncod = coalesce(cli.climuncodent, parmuncod) where parcod = :0";
// Uses the same joins and the same city rule as the describe statement, so the row picked in the
// list and the boxes filled afterwards show the same city.
const char *const kListarParteFrete =
    "select parcod as \"Código\", pardes as \"Descrição\", parcnpjcpf as \"CNPJCPF\", parierg as \"InscrEst\", "
    "cast(coalesce(parrua, '') || ' ' || coalesce(parbai, '') as varchar(254)) as \"Endereço\", mundes as \"Município\", parcep as \"CEP\", "
    "munufsigla as \"UF\" from par left join cli on cliparcod = parcod left join mun on muncod = coalesce(cli.climuncodent, parmuncod) "
    "where pardes like :0 order by pardes";

// A null or invalid value becomes an empty text instead of a formatted zero, so an amount that was
// not informed can be told from 0,00 on the screen.
QString textoValorFrete(const QVariant &v, int casas = 2)
{
    if (!v.isValid() || v.isNull()) return {};
    return ValorDecimal(v).paraTextoBR(casas, true);
}

QString textoDataFrete(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The slashes are removed for the emptiness test because a masked date input that is blank still
// returns "//". Both a blank text and an impossible date such as 31/02/2024 give an invalid QDate;
// a caller that must tell them apart has to test dataVaziaFrete first, as lerCampos does.
QDate lerDataFrete(const QString &t)
{
    QString s = t;
    s.remove(QRegularExpression(QStringLiteral("[^0-9/]")));
    if (s.remove(QLatin1Char('/')).isEmpty()) return {};
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Turns a column name into the label used in the message of Gravar about a missing code. The map
// covers the seven code inputs made by linhaCodigo; a column without an entry comes back as its
// own name, so a new code input needs a line here to be named properly.
QString rotuloCodigoFrete(const QString &coluna)
{
    static const QMap<QString, QString> rotulos{{QStringLiteral("cfrete_fornecedor_cod"), QStringLiteral("Fornecedor")},
                                                {QStringLiteral("cfrete_destinatario_cod"), QStringLiteral("Destinatário")},
                                                {QStringLiteral("cfrete_remetente_cod"), QStringLiteral("Remetente")},
                                                {QStringLiteral("cfrete_opnfcod"), QStringLiteral("Operação")},
                                                {QStringLiteral("cfrete_cfop"), QStringLiteral("CFOP")},
                                                {QStringLiteral("cfrete_cst"), QStringLiteral("CST")},
                                                {QStringLiteral("cfrete_cstpiscofinscod"), QStringLiteral("CST PIS/COFINS")}};
    return rotulos.value(coluna, coluna);
}

// A text without a single digit counts as an empty date, which covers the blank "  /  /    " as
// well as an empty string. lerCampos then stores null instead of raising the invalid date error.
bool dataVaziaFrete(const QString &t)
{
    QString s = t;
    s.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return s.isEmpty();
}

} // namespace

TFrmCFrete::TFrmCFrete(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCFrete"));
    // Closing destroys the window, so it has to be created with new and pointers to it are dead
    // after the close. The destructor takes care of the global FrmCFrete.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbListagem", "&Listagem", "Listagem dos Conhecimentos de Frete"}, BotaoAjuda, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbListagem = BotaoBarra(this, QStringLiteral("tbListagem"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    v->addWidget(PanelCodigo);
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);

    auto novoEdit = [this](QWidget *p, const QString &coluna, bool somenteLeitura = false) {
        auto *e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit_") + coluna);
        e->setReadOnly(somenteLeitura);
        // Only bill columns enter Campos. The inputs of the invoice and instalment rows, such as
        // "Nota" or "Parcela", are made by the same lambda but stay out, so the loops that read,
        // show and lock the bill's columns do not touch them.
        if (coluna.startsWith(QLatin1String("cfrete_"))) Campos[coluna] = e;
        return e;
    };
    auto novoBotao = [](QWidget *p, const QString &nome, const QString &texto, const QString &dica = {}) {
        auto *b = new QPushButton(texto, p);
        b->setObjectName(nome);
        b->setToolTip(dica);
        return b;
    };
    // a grid of labelled inputs, n pairs per row
    auto grade = [&](QWidget *p, QGridLayout *g, const QList<QPair<const char *, const char *>> &itens, int porLinha, int linha0 = 0) {
        int k = 0;
        for (const auto &i : itens) {
            // A pair takes two grid columns, label then input. With four pairs per row, the sixth
            // item (k = 5) goes to row linha0 + 1, label in column 2 and input in column 3.
            const int l = linha0 + k / porLinha, c = (k % porLinha) * 2;
            g->addWidget(new QLabel(QString::fromUtf8(i.second), p), l, c);
            g->addWidget(novoEdit(p, QString::fromLatin1(i.first)), l, c + 1);
            ++k;
        }
        // Gives the first free row after the block, rounding the row count up, so the next block
        // can be placed below it. Fourteen items at four per row give (14 + 3) / 4 = 4 rows.
        return linha0 + (k + porLinha - 1) / porLinha;
    };
    // code, list button and descriptions in one row
    auto linhaCodigo = [&](QWidget *p, QGridLayout *g, int linha, const char *coluna, const char *rotulo, const QString &dica, int descricoes) {
        const QString col = QString::fromLatin1(coluna);
        auto *h = new QHBoxLayout;
        QLineEdit *cod = novoEdit(p, col);
        cod->setMaximumWidth(90);
        auto *b = novoBotao(p, QStringLiteral("Btn_") + col, QStringLiteral("..."), dica);
        // The list button is kept by column because definirEstado enables the buttons with the
        // editing state, and AjustarCamposFinanceiro then reaches the supplier's button by name.
        BotoesLista[col] = b;
        h->addWidget(cod);
        h->addWidget(b);
        for (int i = 0; i < descricoes; ++i) {
            auto *d = new QLineEdit(p);
            d->setObjectName(QStringLiteral("Des_") + col + QString::number(i));
            d->setReadOnly(true);
            d->setFocusPolicy(Qt::NoFocus);
            // The boxes are appended in screen order and filled by position from the describe
            // statement, box 0 from its first column. Gravar also takes an empty box 0 as the sign
            // that the code does not exist, and the constructor connects to the first box of two
            // inputs, so "descricoes" must be at least 1.
            Descricoes[col] << d;
            h->addWidget(d, i == 0 ? 3 : 1);
        }
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), p), linha, 0);
        g->addLayout(h, linha, 1, 1, 7);
    };

    // ---- "Cadastro"
    auto *cad = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Cadastro"));
    auto *gc = new QGridLayout(cad);
    grade(cad, gc, {{"cfrete_conhecimento", "Número"}, {"cfrete_serie", "Série"}, {"cfrete_subserie", "Sub-Série"}}, 3);
    ComboModelo = new QComboBox(cad);
    ComboModelo->setObjectName(QStringLiteral("ComboModelo"));
    // The first two characters of an item are the stored model: lerCampos saves "57" for "57 -
    // CT-e" and mostrar selects by the same two characters. A new item has to begin with its
    // two-digit code.
    ComboModelo->addItems({QStringLiteral("57 - CT-e"), QStringLiteral("08 - CT"), QStringLiteral("07 - CT"), QStringLiteral("67 - CT-e")});
    gc->addWidget(new QLabel(QStringLiteral("Modelo"), cad), 1, 0);
    gc->addWidget(ComboModelo, 1, 1);
    gc->addWidget(new QLabel(QStringLiteral("Emissão"), cad), 1, 2);
    gc->addWidget(novoEdit(cad, QStringLiteral("cfrete_demi")), 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Data Utilização"), cad), 1, 4);
    gc->addWidget(novoEdit(cad, QStringLiteral("cfrete_dlan")), 1, 5);
    linhaCodigo(cad, gc, 2, "cfrete_opnfcod", "Operação", QStringLiteral("Listagem de Operações"), 1);
    gc->addWidget(new QLabel(QStringLiteral("Chave"), cad), 3, 0);
    gc->addWidget(novoEdit(cad, QStringLiteral("cfrete_chave")), 3, 1, 1, 7);
    auto *grupoFrete = new QGroupBox(QStringLiteral("Frete por Conta"), cad);
    grupoFrete->setObjectName(QStringLiteral("RadioGroupFrete"));
    auto *hf = new QHBoxLayout(grupoFrete);
    RadioFrete = new QButtonGroup(this);
    const char *const fretes[] = {"CIF", "FOB", "Outros"};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromLatin1(fretes[i]), grupoFrete);
        r->setObjectName(QStringLiteral("RadioFrete") + QString::number(i));
        // The button id is the value kept in cfrete_frete: CIF 0, FOB 1, Outros 2. Changing the
        // order of the names would change the meaning of the bills already stored.
        RadioFrete->addButton(r, i);
        hf->addWidget(r);
    }
    gc->addWidget(grupoFrete, 4, 0, 1, 8);
    int lc = 5;
    const struct {
        const char *coluna, *titulo, *dica;
    } partes[] = {{"cfrete_fornecedor_cod", "Fornecedor", "Listagem de Fornecedores"},
                  {"cfrete_destinatario_cod", "Destinatário", "Listagem de Parceiros"},
                  {"cfrete_remetente_cod", "Remetente", "Listagem de Parceiros"}};
    for (const auto &p : partes) {
        auto *g = new QGroupBox(QString::fromUtf8(p.titulo), cad);
        g->setObjectName(QStringLiteral("Grupo_") + QString::fromLatin1(p.coluna));
        auto *gg = new QGridLayout(g);
        // Seven boxes match the seven columns of the party statements: name, CNPJ/CPF, state
        // registration, address, city, CEP and UF.
        linhaCodigo(g, gg, 0, p.coluna, "Código", QString::fromUtf8(p.dica), 7);
        gc->addWidget(g, lc++, 0, 1, 8);
    }

    // ---- "Tributação"
    auto *trib = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Tributação"));
    auto *gt = new QGridLayout(trib);
    linhaCodigo(trib, gt, 0, "cfrete_cfop", "CFOP", QStringLiteral("Listagem de CFOP"), 1);
    gt->addWidget(new QLabel(QStringLiteral("Valor Total"), trib), 1, 0);
    gt->addWidget(novoEdit(trib, QStringLiteral("cfrete_comp_totalserv")), 1, 1);
    auto *icms = new QGroupBox(QStringLiteral("ICMS"), trib);
    auto *gi = new QGridLayout(icms);
    linhaCodigo(icms, gi, 0, "cfrete_cst", "CST", QStringLiteral("Listagem de CST"), 1);
    grade(icms, gi, {{"cfrete_comp_bcicms", "Base de Cálculo"}, {"cfrete_comp_aliqicms", "Alíquota"}, {"cfrete_comp_vicms", "Valor"},
                     {"cfrete_comp_isento", "Isento"}, {"cfrete_comp_outros", "Outros"}},
          3, 1);
    gt->addWidget(icms, 2, 0, 1, 8);
    auto *pis = new QGroupBox(QStringLiteral("PIS/COFINS"), trib);
    auto *gp = new QGridLayout(pis);
    linhaCodigo(pis, gp, 0, "cfrete_cstpiscofinscod", "CST", QStringLiteral("Listagem de CST PIS/COFINS"), 1);
    grade(pis, gp, {{"cfrete_vl_bc_pis", "Base PIS"}, {"cfrete_aliq_pis", "Alíquota PIS"}, {"cfrete_vl_pis", "Valor PIS"},
                    {"cfrete_vl_bc_cofins", "Base COFINS"}, {"cfrete_aliq_cofins", "Alíquota COFINS"}, {"cfrete_vl_cofins", "Valor COFINS"}},
          3, 1);
    gt->addWidget(pis, 3, 0, 1, 8);

    // ---- "Composição"
    auto *comp = AdicionarPaginaRolavel(PageControl, new QWidget, QStringLiteral("Composição"));
    auto *gm = new QGridLayout(comp);
    int lm = grade(comp, gm,
                   {{"cfrete_consignatario_des", "Consignatário"}, {"cfrete_consignatario_cnpjcpf", "CNPJ/CPF"},
                    {"cfrete_consignatario_inscr", "Inscrição"}, {"cfrete_consignatario_end", "Endereço"},
                    {"cfrete_consignatario_cid", "Cidade"}, {"cfrete_consignatario_cep", "CEP"}, {"cfrete_consignatario_uf", "UF"},
                    {"cfrete_redespacho", "Redespacho"}, {"cfrete_redespacho_end", "Endereço"}, {"cfrete_redespacho_cid", "Cidade"},
                    {"cfrete_redespacho_cep", "CEP"}, {"cfrete_redespacho_uf", "UF"}, {"cfrete_veimarca", "Marca"},
                    {"cfrete_veiplaca", "Placa"}, {"cfrete_veilocal", "Local"}, {"cfrete_veiuf", "UF"}},
                   4);
    // The first block has 16 inputs at four per row, so lm is 4 here. This block has 14 and ends
    // at row 8, where the charges begin. Adding inputs to a block moves the following ones down
    // without other changes.
    lm = grade(comp, gm,
               {{"cfrete_peso", "Peso"}, {"cfrete_pesoaferido", "Peso Aferido"}, {"cfrete_cubagem", "Cubagem"},
                {"cfrete_valornotas", "Valor das Notas"}, {"cfrete_volumes", "Volumes"}, {"cfrete_especie", "Espécie"},
                {"cfrete_idetiqueta", "Id. Etiqueta"}, {"cfrete_previagem", "Pré-Viagem"}, {"cfrete_dt_agendamento", "Dt. Agendamento"},
                {"cfrete_usuario", "Usuário"}, {"cfrete_frota", "Frota"}, {"cfrete_rota", "Rota"}, {"cfrete_obs", "Observação"},
                {"cfrete_formulario", "Formulário"}},
               4, lm);
    grade(comp, gm,
          {{"cfrete_comp_peso", "F/Peso/%/M3"}, {"cfrete_comp_tas", "TAS"}, {"cfrete_comp_cat", "CAT"}, {"cfrete_comp_desp", "DESP"},
           {"cfrete_comp_suframa", "SUFRAMA"}, {"cfrete_comp_itr", "ITR"}, {"cfrete_comp_gris", "GRIS"}, {"cfrete_comp_pedagio", "Pedágio"},
           {"cfrete_comp_fvalor", "F. Valor"}, {"cfrete_comp_subtotal", "Sub-Total"}},
          4, lm);

    // ---- "Notas Fiscais"
    auto *nfs = new QWidget;
    PageControl->addTab(nfs, QStringLiteral("Notas Fiscais"));
    auto *vn = new QVBoxLayout(nfs);
    auto *hn = new QHBoxLayout;
    EditNota = novoEdit(nfs, QStringLiteral("Nota"));
    EditNota->setObjectName(QStringLiteral("EditNota"));
    BtnNota = novoBotao(nfs, QStringLiteral("BtnNota"), QStringLiteral("..."), QStringLiteral("Listagem de Notas Fiscais"));
    EditNotaSerie = novoEdit(nfs, QStringLiteral("NotaSerie"), true);
    EditNotaParceiro = novoEdit(nfs, QStringLiteral("NotaParceiro"), true);
    EditNotaParceiroNome = novoEdit(nfs, QStringLiteral("NotaParceiroNome"), true);
    EditNotaCodigo = novoEdit(nfs, QStringLiteral("NotaCodigo"), true);
    // The invoice's nfcod is not shown to the user, but it is what identifies the invoice:
    // SairNota and IncluirNota compare it, since the number alone can repeat among invoices. Its
    // text change is also the signal that the lookup found an invoice.
    EditNotaCodigo->hide();
    BtnIncluirNota = novoBotao(nfs, QStringLiteral("BtnIncluirNota"), QStringLiteral("&Incluir"));
    for (auto p : std::initializer_list<QPair<QString, QWidget *>>{{QStringLiteral("Nota"), EditNota}, {QString(), BtnNota},
                                                                   {QStringLiteral("Série"), EditNotaSerie}, {QStringLiteral("Cliente"), EditNotaParceiro},
                                                                   {QString(), EditNotaParceiroNome}, {QString(), BtnIncluirNota}}) {
        if (!p.first.isEmpty()) hn->addWidget(new QLabel(p.first, nfs));
        hn->addWidget(p.second);
    }
    vn->addLayout(hn);
    GridNotas = new QTableWidget(0, 4, nfs);
    GridNotas->setObjectName(QStringLiteral("GridNotas"));
    GridNotas->setHorizontalHeaderLabels({QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Parceiro"), QStringLiteral("Razão")});
    GridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    vn->addWidget(GridNotas, 1);

    // ---- "Financeiro"
    auto *fin = new QWidget;
    PageControl->addTab(fin, QStringLiteral("Financeiro"));
    auto *vf = new QVBoxLayout(fin);
    auto *hp = new QHBoxLayout;
    EditParcela = novoEdit(fin, QStringLiteral("Parcela"));
    EditParcela->setObjectName(QStringLiteral("EditParcela"));
    EditTipoCobranca = novoEdit(fin, QStringLiteral("TipoCobranca"));
    BtnTipoCobranca = novoBotao(fin, QStringLiteral("BtnTipoCobranca"), QStringLiteral("..."), QStringLiteral("Listagem de Tipos de Cobrança"));
    EditTipoCobrancaDes = novoEdit(fin, QStringLiteral("TipoCobrancaDes"), true);
    EditValorParcela = novoEdit(fin, QStringLiteral("ValorParcela"));
    EditVencimento = novoEdit(fin, QStringLiteral("Vencimento"));
    // With this mask the input returns its slashes even when nothing was typed, which is why
    // lerDataFrete ignores them when testing for an empty date.
    EditVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    for (auto p : std::initializer_list<QPair<QString, QWidget *>>{{QStringLiteral("Parcela"), EditParcela},
                                                                   {QStringLiteral("Tipo de Cobrança"), EditTipoCobranca},
                                                                   {QString(), BtnTipoCobranca}, {QString(), EditTipoCobrancaDes},
                                                                   {QStringLiteral("Valor"), EditValorParcela},
                                                                   {QStringLiteral("Vencimento"), EditVencimento}}) {
        if (!p.first.isEmpty()) hp->addWidget(new QLabel(p.first, fin));
        hp->addWidget(p.second);
    }
    vf->addLayout(hp);
    GridParcelas = new QTableWidget(0, 5, fin);
    GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
    GridParcelas->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Cobrança"), QStringLiteral("Descrição"),
                                             QStringLiteral("Valor"), QStringLiteral("Vencimento")});
    GridParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    vf->addWidget(GridParcelas, 1);

    // ---- input rules: "Valor Total" digits, one comma (a point becomes it) and a minus; the
    // instalment value digits and one comma; code inputs digits and the comma
    campo("cfrete_comp_totalserv")->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*,?[0-9]*")), this));
    // Points are accepted before the comma, so an amount can be typed with its thousands marked,
    // as in 1.234,56. The validator limits typing; that the amount is above zero is checked in
    // IncluirParcela.
    EditValorParcela->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]*")), this));
    for (QLineEdit *e : {campo("cfrete_conhecimento"), EditParcela, EditNota})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    // The inputs, boxes and buttons exist by now, which DefinirModo needs because it binds the
    // lookups to them. It also creates the service that Carregar(0) uses at the end of the
    // constructor, so the two calls cannot trade places.
    FrmCFrete = this;
    DefinirModo(0);

    // ---- toolbar and actions
    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Alterar(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbListagem, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Listagem(); }); });
    connect(tbAjuda, &QToolButton::clicked, this, [this] {
        // FormKeyDown takes the key by reference, hence the local variable. The qualified call
        // goes straight to the base class, so the help button behaves as F1 in any state.
        int tecla = Qt::Key_F1;
        TFormBase::FormKeyDown(this, tecla, {});
    });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(BtnIncluirNota, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { IncluirNota(); }); });
    // the invoices and instalments live in the window until "&Gravar"
    declararSemGravacao(BtnIncluirNota);
    // The row number serves directly as the index in m_c.notas, because mostrarNotas writes the
    // list in order. Sorting the grid on screen would break this link, and the same holds for the
    // instalments.
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { RetirarNota(l); }); });
    connect(GridParcelas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { ParcelaDaLista(l); }); });
    // An empty text is ignored, so the clearing done after an invoice is included or when a bill
    // is loaded does not start the duplicate check.
    connect(EditNotaCodigo, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && m_estado != Consulta) ExecutarTratandoExcecao([this] { SairNota(); });
    });
    // Reacts to the description and not to the code, so the rate is looked up once the code has
    // been recognised. In Consulta nothing happens, and the rate stored in the bill stays as it
    // was loaded.
    connect(Descricoes[QStringLiteral("cfrete_cstpiscofinscod")].first(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() && m_estado != Consulta) ExecutarTratandoExcecao([this] { carregarAliquotaCST(); });
    });
    // The operation decides whether the bill generates instalments, so the inputs are adjusted as
    // soon as its description changes, including when it is cleared. The code goes into m_c first
    // because AjustarCamposFinanceiro passes m_c to the service.
    connect(Descricoes[QStringLiteral("cfrete_opnfcod")].first(), &QLineEdit::textChanged, this, [this] {
        if (m_estado != Consulta) ExecutarTratandoExcecao([this] {
            m_c.definir(QStringLiteral("cfrete_opnfcod"), campo("cfrete_opnfcod")->text().toInt());
            AjustarCamposFinanceiro();
        });
    });
    // Runs after the line edits have been created; one added later would miss the calculations and
    // key handling of eventFilter. The read-only description boxes get the filter too and simply
    // match none of its cases.
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->installEventFilter(this);
    definirKeyPreview(true);
    Carregar(0);
}

TFrmCFrete::~TFrmCFrete()
{
    // The global is cleared only if it still points here: when a second window has been opened it
    // already belongs to that one and must be left alone.
    if (FrmCFrete == this) FrmCFrete = nullptr;
}

// Mode 1 is exit and any other value is entry. The constructor starts in entry and the mode can be
// changed afterwards: the service is replaced and the nature parameters are set again, while the
// bill in m_c is not reloaded, so a caller that changes the mode with a bill on screen has to load
// again.
void TFrmCFrete::DefinirModo(int modo)
{
    const bool saida = modo == 1;
    m_servico = TServicoConhecimentoFrete(saida ? TModoConhecimento::Saida : TModoConhecimento::Entrada, EmpresaAtual);
    PanelTitulo->setText(saida ? QStringLiteral("CONHECIMENTO DE FRETE [v23.06.30.01] - SAÍDA")
                               : QStringLiteral("CONHECIMENTO DE FRETE [v23.09.27.01] - ENTRADA"));
    setWindowTitle(saida ? QStringLiteral("CONHECIMENTO DE FRETE - Saída") : QStringLiteral("CONHECIMENTO DE FRETE - Entrada"));
    // the statements of the lookups: fixed text and the mode's fixed nature; values bound
    const QList<TLookupFrete> lookups{
        {"cfrete_fornecedor_cod", "Fornecedor",
         "select pardes, parcnpjcpf, parierg, cast(coalesce(parrua, '') || ' ' || coalesce(parbai, '') as varchar(254)) as endereco, mundes, "
         "parcep, munufsigla from par join forn on forparcod = :0 and forparcod = parcod left join mun on parmuncod = muncod",
         "select forparcod as \"Código\", pardes as \"Descrição\", parcnpjcpf as \"CNPJCPF\", parierg as \"InscrEst\", "
         "cast(coalesce(parrua, '') || ' ' || coalesce(parbai, '') as varchar(254)) as \"Endereço\", mundes as \"Município\", parcep as \"CEP\", "
         "munufsigla as \"UF\" from par join forn on forparcod = parcod left join mun on parmuncod = muncod where pardes like :0 order by pardes"},
        {"cfrete_destinatario_cod", "Destinatário", kDescreverParteFrete, kListarParteFrete},
        {"cfrete_remetente_cod", "Remetente", kDescreverParteFrete, kListarParteFrete},
        {"cfrete_opnfcod", "Operação", "select opnfdes from opnf where opnfcod = :0 and opnftopnfcod = 'CT'",
         "select opnfcod as \"Código\", opnfdes as \"Descrição\" from opnf where opnftopnfcod = 'CT' and opnfdes like :0 order by opnfdes"},
        {"cfrete_cst", "CST", "select csttributacao from cst where cstcod = :0",
         "select cstcod as \"CST\", csttributacao as \"DESCRICAO\", cstorigem as \"ORIGEM\" from cst where cast(csttributacao as varchar(254)) like :0 "
         "order by csttributacao"},
    };
    // the mode's nature is a bound value of the CFOP and CST PIS/COFINS statements
    const QString cfopDes = QStringLiteral("select cast(cfopdes as varchar(254)) as \"Descrição\" from cfop where cfopcod = :0 and cfopnat = :1");
    const QString cfopLista = QStringLiteral("select cfopcod as \"Código\", cfopdes as \"Descrição\", cfopnat as \"Natureza\", cfoporig as \"Origem\" "
                                             "from cfop where cast(cfopdes as varchar(254)) like :0 and cfopnat = :1 order by cfopcod");
    // values bind in the order their placeholders appear: code or pattern, company, nature
    const QString pisDes = QStringLiteral("select cstpiscofins_descricao from cstpiscofins where cstpiscofins_cod = :0 and cstpiscofins_regtribcod = "
                                          "(select empregtribcod from emp where empparcod = :1) and cstpiscofins_nat in (:2, 'A')");
    const QString pisLista = QStringLiteral("select cstpiscofins_cod as \"Código\", cstpiscofins_descricao as \"Descrição\" from cstpiscofins "
                                            "where cstpiscofins_descricao like :0 and cstpiscofins_regtribcod = (select empregtribcod from emp where empparcod = :1) "
                                            "and cstpiscofins_nat in (:2, 'A') order by cstpiscofins_descricao");
    // Looks the widgets up by column name, so the row must already have been made by linhaCodigo.
    // The description boxes are passed in their creation order, the order of the columns in the
    // describe statement.
    auto vincular = [this](const QString &col, const QString &des, const QString &lista) {
        QList<QWidget *> d;
        for (QLineEdit *e : Descricoes.value(col)) d << e;
        m_lookups[col] = VincularLookupCodigo(Campos.value(col), BotoesLista.value(col), des, lista, d);
    };
    // The lookups are bound once, on the first call. A later call finds them in m_lookups and
    // skips the block; binding again would attach a second lookup to the same input and button.
    if (m_lookups.isEmpty()) {
        for (const TLookupFrete &l : lookups) vincular(QString::fromLatin1(l.coluna), QString::fromUtf8(l.descricao), QString::fromUtf8(l.lista));
        vincular(QStringLiteral("cfrete_cfop"), cfopDes, cfopLista);
        vincular(QStringLiteral("cfrete_cstpiscofinscod"), pisDes, pisLista);
        // Offers invoices of the current company that are not yet tied to a freight bill and whose
        // status is not 'EX'. The four columns of the describe statement fill series, partner,
        // name and the hidden nfcod, in the order of the boxes given at the end.
        TCriadorLookup *nota = VincularLookupCodigo(
            EditNota, BtnNota,
            QStringLiteral("select nfserie, nfparcod, pardes, nfcod from nf join opnf on nfopnfcod = opnfcod join par on nfparcod = parcod "
                           "where nfnum = :0 and nfconhecfretecod is null and nfsta <> 'EX' and nfempparcod = :1 order by nfcod"),
            QStringLiteral("select nfnum as \"Nota\", nfserie as \"Serie\", nfparcod as \"Cliente\", pardes as \"Razao\", nfcod as \"Codigo\" "
                           "from nf join opnf on nfopnfcod = opnfcod join par on nfparcod = parcod where cast(nfnum as varchar(254)) like :0 "
                           "and nfconhecfretecod is null and nfsta <> 'EX' and nfempparcod = :1 Order by nfnum desc"),
            {EditNotaSerie, EditNotaParceiro, EditNotaParceiroNome, EditNotaCodigo});
        nota->ParametrosAdicionais = {EmpresaAtual};
        VincularLookupCodigo(EditTipoCobranca, BtnTipoCobranca, QStringLiteral("select tcdes from tc where tccod = :0"),
                             QStringLiteral("select tccod, tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"),
                             {EditTipoCobrancaDes});
    }
    // Set on every call, outside the block above, because these values depend on the mode:
    // switching to exit changes the CFOP nature from "E" to "S". The list must follow the
    // placeholders after :0, so CFOP gets the nature alone and CST PIS/COFINS gets the company
    // first and then the nature.
    m_lookups[QStringLiteral("cfrete_cfop")]->ParametrosAdicionais = {saida ? QStringLiteral("S") : QStringLiteral("E")};
    m_lookups[QStringLiteral("cfrete_cstpiscofinscod")]->ParametrosAdicionais = {EmpresaAtual, saida ? QStringLiteral("S") : QStringLiteral("E")};
}

// ---------------------------------------------------------------- display

void TFrmCFrete::definirEstado(TEstado e)
{
    m_estado = e;
    const bool editando = e != Consulta;
    const bool carregado = m_c.id > 0;
    tbNovo->setEnabled(!editando);
    tbAlterar->setEnabled(!editando && carregado);
    tbExcluir->setEnabled(!editando && carregado);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    for (QLineEdit *c : Campos) c->setReadOnly(!editando);
    for (QPushButton *b : BotoesLista) b->setEnabled(editando);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnNota, EditNota, BtnIncluirNota, ComboModelo})
        w->setEnabled(editando);
    for (QAbstractButton *b : RadioFrete->buttons()) b->setEnabled(editando);
    AjustarCamposFinanceiro();
}

// Combines three conditions: the state is an editing one, the operation has opnfcpr = 'S', and the
// service reports the bill's financial part as free. The instalment inputs need all three. Number,
// series, sub-series, supplier and total need the first and the last, so they stay locked on a
// bill whose financial part is not free even though the rest can be edited.
void TFrmCFrete::AjustarCamposFinanceiro()
{
    const bool editando = m_estado != Consulta;
    // While editing, the operation comes from the input, because m_c may still hold the value from
    // before the typing. Without an operation (0) the query is not made and the instalment inputs
    // stay disabled.
    const int operacao = editando ? campo("cfrete_opnfcod")->text().toInt() : m_c.operacao();
    const bool geraTitulo = operacao > 0 &&
                            ValorTexto(SelecionarValor(QStringLiteral("select opnfcpr from opnf where opnfcod = :0"), operacao)).trimmed() == QLatin1String("S");
    const bool livre = m_servico.FinanceiroLivre(m_c);
    for (QWidget *w : std::initializer_list<QWidget *>{EditParcela, EditTipoCobranca, BtnTipoCobranca, EditValorParcela, EditVencimento})
        w->setEnabled(geraTitulo && livre && editando);
    for (const char *c : {"cfrete_conhecimento", "cfrete_serie", "cfrete_subserie", "cfrete_fornecedor_cod", "cfrete_comp_totalserv"})
        campo(c)->setReadOnly(!(livre && editando));
    BotoesLista[QStringLiteral("cfrete_fornecedor_cod")]->setEnabled(livre && editando);
}

// Copies m_c to the screen. It expects m_estado to be Consulta, so that the texts set here do not
// start the handlers meant for typing; Carregar and Novo call it before entering an editing state.
void TFrmCFrete::mostrar()
{
    PanelCodigo->setText(m_c.id > 0 ? QString::number(m_c.id) : QString());
    for (const TColunaFrete &col : ColunasConhecimentoFrete()) {
        const QString nome = QString::fromLatin1(col.nome);
        QLineEdit *e = Campos.value(nome);
        // A column of the table without an input on the screen is passed over here and in
        // lerCampos, so its value stays in m_c untouched and goes back to the service as it came.
        if (!e) continue;
        const QVariant v = m_c.campos.value(nome);
        switch (col.tipo) {
        case TTipoColunaFrete::Texto: e->setText(m_c.texto(nome)); break;
        // Zero is shown as blank, and lerCampos turns a blank into null, so a 0 and a null look
        // the same on the screen and both are null after reading back.
        case TTipoColunaFrete::Inteiro: e->setText(m_c.inteiro(nome) != 0 ? QString::number(m_c.inteiro(nome)) : QString()); break;
        case TTipoColunaFrete::Valor:
            e->setText(m_c.vazio(nome) ? QString() : textoValorFrete(v, nome.contains(QLatin1String("aliq")) ? 2 : 2));
            break;
        case TTipoColunaFrete::Data: e->setText(textoDataFrete(m_c.data(nome))); break;
        }
    }
    // the model box keeps its selection when the stored model is none of its items
    const QString modelo = m_c.modelo();
    for (int i = 0; i < ComboModelo->count(); ++i)
        if (ComboModelo->itemText(i).left(2) == modelo) ComboModelo->setCurrentIndex(i);
    // An empty cfrete_frete converts to 0 and selects CIF. For a number without a button the group
    // returns null and the selection stays as it was.
    const int frete = m_c.texto(QStringLiteral("cfrete_frete")).toInt();
    if (QAbstractButton *b = RadioFrete->button(frete)) b->setChecked(true);
    // The codes are read from the inputs, so this has to come after the loop that fills them.
    descreverTudo();
    mostrarNotas();
    mostrarParcelas();
}

// Clears every description and reads again those whose code is filled. The statements are wider
// than those of the lookups: the operation is not limited to type 'CT', the CFOP not to the mode's
// nature, and the supplier needs no forn row. A bill already stored thus shows its descriptions
// even when the lookup would not offer the code.
void TFrmCFrete::descreverTudo()
{
    for (auto i = Descricoes.cbegin(); i != Descricoes.cend(); ++i) {
        const QString codigo = Campos.value(i.key())->text().trimmed();
        for (QLineEdit *d : i.value()) d->clear();
        Q_UNUSED(codigo);
    }
    // the descriptions read again through the describe statements
    const QList<QPair<QString, QString>> descrever{
        {QStringLiteral("cfrete_fornecedor_cod"),
         QStringLiteral("select pardes, parcnpjcpf, parierg, cast(coalesce(parrua, '') || ' ' || coalesce(parbai, '') as varchar(254)), mundes, parcep, "
                        "munufsigla from par left join mun on parmuncod = muncod where parcod = :0")},
        {QStringLiteral("cfrete_destinatario_cod"), QString::fromUtf8(kDescreverParteFrete)},
        {QStringLiteral("cfrete_remetente_cod"), QString::fromUtf8(kDescreverParteFrete)},
        {QStringLiteral("cfrete_opnfcod"), QStringLiteral("select opnfdes from opnf where opnfcod = :0")},
        {QStringLiteral("cfrete_cfop"), QStringLiteral("select cfopdes from cfop where cfopcod = :0")},
        {QStringLiteral("cfrete_cst"), QStringLiteral("select csttributacao from cst where cstcod = :0")},
        {QStringLiteral("cfrete_cstpiscofinscod"),
         QStringLiteral("select cstpiscofins_descricao from cstpiscofins where cstpiscofins_cod = :0 and cstpiscofins_regtribcod = "
                        "(select empregtribcod from emp where empparcod = :1) limit 1")},
    };
    for (const auto &d : descrever) {
        const QString codigo = Campos.value(d.first)->text().trimmed();
        if (codigo.isEmpty()) continue;
        QVariantList args{codigo};
        // The company is added only for a statement that has a second placeholder, here the CST
        // PIS/COFINS one, so that the number of values matches the number of placeholders.
        if (d.second.contains(QLatin1String(":1"))) args << EmpresaAtual;
        const QVariant r = SelecionarValor(d.second, args);
        // A statement with several columns comes back as a list and one with a single column as a
        // plain value; the plain value is wrapped so that both fill the boxes by position.
        const QVariantList valores = r.userType() == QMetaType::QVariantList ? r.toList() : QVariantList{r};
        const QList<QLineEdit *> &des = Descricoes[d.first];
        // The first box is the one watched for operation and CST PIS/COFINS. Its signal is held
        // back because showing a stored code is not a choice by the user and must not replace the
        // stored rate.
        const QSignalBlocker bloqueio(des.first());
        for (int k = 0; k < des.size(); ++k) des[k]->setText(ValorTexto(valores.value(k)).trimmed());
    }
}

// Redraws the whole grid from m_c.notas, so it must be called after each change to the list. The
// grid owns the items and deletes the one it replaces.
void TFrmCFrete::mostrarNotas()
{
    GridNotas->setRowCount(int(m_c.notas.size()));
    for (int l = 0; l < m_c.notas.size(); ++l) {
        const TNotaConhecimento &n = m_c.notas.at(l);
        const QStringList t{QString::number(n.numero), n.serie, QString::number(n.parceiro), n.parceiroNome};
        for (int c = 0; c < t.size(); ++c) GridNotas->setItem(l, c, new QTableWidgetItem(t[c]));
    }
}

// The instalment list is the source and the grid a copy; the row order equals the list order,
// which ParcelaDaLista depends on.
void TFrmCFrete::mostrarParcelas()
{
    GridParcelas->setRowCount(int(m_c.parcelas.size()));
    for (int l = 0; l < m_c.parcelas.size(); ++l) {
        const TParcelaConhecimento &p = m_c.parcelas.at(l);
        const QStringList t{QString::number(p.numero), QString::number(p.tipoCobranca), p.tipoCobrancaDes, p.valor.paraTextoBR(2),
                            textoDataFrete(p.vencimento)};
        for (int c = 0; c < t.size(); ++c) GridParcelas->setItem(l, c, new QTableWidgetItem(t[c]));
    }
}

// Copies the inputs to m_c by column type, a blank becoming null. An invalid date throws halfway,
// with the earlier columns already written to m_c; the texts remain on the screen, so the next
// attempt reads everything again.
void TFrmCFrete::lerCampos()
{
    for (const TColunaFrete &col : ColunasConhecimentoFrete()) {
        const QString nome = QString::fromLatin1(col.nome);
        QLineEdit *e = Campos.value(nome);
        if (!e) continue;
        const QString t = e->text().trimmed();
        switch (col.tipo) {
        case TTipoColunaFrete::Texto: m_c.definir(nome, t.isEmpty() ? QVariant() : QVariant(t)); break;
        case TTipoColunaFrete::Inteiro: m_c.definir(nome, t.isEmpty() ? QVariant() : QVariant(t.toInt())); break;
        case TTipoColunaFrete::Valor: m_c.definir(nome, t.isEmpty() ? QVariant() : QVariant::fromValue(TextoParaValor(t))); break;
        case TTipoColunaFrete::Data: {
            // Emptiness is tested before the conversion, because an invalid QDate alone would not
            // tell a date left blank, which is allowed, from one such as 31/02/2024, which is
            // refused.
            if (dataVaziaFrete(t)) {
                m_c.definir(nome, QVariant());
                break;
            }
            const QDate d = lerDataFrete(t);
            if (!d.isValid()) {
                QString aba;
                // Climbs from the input through group boxes and containers until a widget is a
                // page of PageControl; indexOf returns -1 for the others. The tab's text travels
                // in the exception so that mostrarErro can open the page with the wrong date.
                for (QWidget *p = e->parentWidget(); p; p = p->parentWidget())
                    if (const int i = PageControl->indexOf(p); i >= 0) aba = PageControl->tabText(i);
                throw ErroConhecimentoFrete(QStringLiteral("Data inválida: ") + t, aba, nome);
            }
            m_c.definir(nome, d);
            break;
        }
        }
    }
    m_c.definir(QStringLiteral("cfrete_modelo"), ComboModelo->currentText().left(2));
    // checkedId is -1 when no button is selected, and qMax turns that into 0, the id of CIF.
    m_c.definir(QStringLiteral("cfrete_frete"), QString::number(qMax(0, RadioFrete->checkedId())));
}

// Loads a bill and returns the window to Consulta, dropping what was being edited; id 0 is used
// for a window with no bill. The state is set before mostrar so that the handlers stay quiet, and
// definirEstado follows because it needs the new m_c.
void TFrmCFrete::Carregar(int id)
{
    m_c = m_servico.Carregar(id);
    m_estado = Consulta;
    mostrar();
    definirEstado(Consulta);
    for (QLineEdit *e : {EditNota, EditNotaSerie, EditNotaParceiro, EditNotaParceiroNome, EditNotaCodigo, EditParcela, EditTipoCobranca,
                         EditTipoCobrancaDes, EditValorParcela, EditVencimento})
        e->clear();
}

// ---------------------------------------------------------------- toolbar

void TFrmCFrete::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_c = m_servico.Novo();
    // mostrar leaves the model box alone when the bill's model matches no item, so it is reset
    // first; otherwise the model of the previous bill could remain selected in the new one.
    ComboModelo->setCurrentIndex(0);
    mostrar();
    // Comes after mostrar, which still runs in Consulta. From here on, changes of operation or CST
    // count as typing and start their handlers.
    definirEstado(Insercao);
    PageControl->setCurrentIndex(0);
    campo("cfrete_conhecimento")->setFocus();
}

void TFrmCFrete::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_c.id <= 0) return;
    definirEstado(Edicao);
    PageControl->setCurrentIndex(0);
}

// Reading the bill again by its id discards the typed texts together with the invoices and
// instalments changed in m_c, since these exist only in memory until Gravar.
void TFrmCFrete::Cancelar()
{
    Carregar(m_c.id);
}

// The page is opened before the focus is set, as an input on a hidden page could not take it
// visibly. "nota" and "parcela" are not columns, so Campos has nothing for them and they are
// mapped by hand. With an unknown field or a disabled input only the message appears.
void TFrmCFrete::mostrarErro(const ErroConhecimentoFrete &e)
{
    for (int i = 0; i < PageControl->count(); ++i)
        if (!e.Aba.isEmpty() && PageControl->tabText(i) == e.Aba) PageControl->setCurrentIndex(i);
    MostrarMensagem(e.mensagem(), tmAdvertencia);
    QWidget *foco = Campos.value(e.Campo);
    if (e.Campo == QLatin1String("nota")) foco = EditNota;
    if (e.Campo == QLatin1String("parcela")) foco = EditParcela;
    if (foco && foco->isEnabled()) foco->setFocus();
}

// Returns true only after the bill was saved and loaded again by the id the service gave, which
// leaves the window in Consulta. On failure the editing state and the typed texts remain, so the
// user can correct and repeat. FormClose relies on this result to decide whether the window may
// close.
bool TFrmCFrete::Gravar()
{
    if (!exigirDireito(m_estado == Insercao ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (m_estado == Consulta) return false;
    // the focused code input's code must exist
    if (auto *foco = qobject_cast<QLineEdit *>(focusWidget())) {
        // An input outside Campos gives an empty key, which no lookup has, so the check is skipped
        // for it. A filled code with an empty first description box is taken as nonexistent; a
        // blank code passes here.
        const QString col = Campos.key(foco);
        if (m_lookups.contains(col) && !foco->text().trimmed().isEmpty() && Descricoes.value(col).value(0) &&
            Descricoes.value(col).value(0)->text().trimmed().isEmpty()) {
            MostrarMensagem(QStringLiteral("Código \"") + rotuloCodigoFrete(col) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            return false;
        }
    }
    try {
        lerCampos();
        const int id = m_servico.Gravar(m_c);
        Carregar(id);
        return true;
    } catch (const ErroConhecimentoFrete &e) {
        mostrarErro(e);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao gravar Conhecimento de Frete: ") + e.mensagem(), tmAdvertencia);
    }
    return false;
}

// Refuses before asking: no right, no loaded bill or an edit under way, then a financial part that
// is not free. After a successful deletion the window is emptied; if the service fails, the bill
// stays on the screen.
bool TFrmCFrete::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_c.id <= 0 || m_estado != Consulta) return false;
    if (!m_servico.FinanceiroLivre(m_c)) {
        MostrarMensagem(TServicoConhecimentoFrete::MensagemFinanceiroBaixado(), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse Conhecimento de Frete?"), tmConfirmacao) != mrYes) return false;
    try {
        m_servico.Excluir(m_c);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    Carregar(0);
    return true;
}

void TFrmCFrete::Buscar()
{
    if (m_estado != Consulta) return;
    // The search gets the current mode, and a choice above zero is loaded over the bill on
    // display. Since searching is limited to Consulta, no unsaved edit can be lost here.
    TFormCTEBusca busca(Modo(), this);
    if (busca.exec() == QDialog::Accepted && busca.Escolhido() > 0) Carregar(busca.Escolhido());
}

// The two company conditions are in parentheses because "and" binds tighter than "or": without
// them the bills of the usuemp companies would be listed whatever their type, mixing entry and
// exit.
void TFrmCFrete::Listagem()
{
    // the user's companies (logged one and those of usuemp); codes of the session, not input
    ImprimirListagem(nullptr, QStringLiteral("Conhecimento de Frete"),
                     QStringLiteral("select  * from cfrete join par on parcod = cfrete_fornecedor_cod where cfrete_tipo = '") +
                         m_servico.Tipo() + QStringLiteral("' and (cfrete_empparcod = ") + QString::number(EmpresaAtual) +
                         QStringLiteral(" or cfrete_empparcod in (select usuempempparcod from usuemp where usuempfunparcod = ") +
                         QString::number(ParceiroUsuarioLogado) + QStringLiteral(")) order by cfrete_id desc"));
}

// ---------------------------------------------------------------- invoices

void TFrmCFrete::SairNota()
{
    const int nfcod = EditNotaCodigo->text().toInt();
    for (int i = 0; i < m_c.notas.size(); ++i) {
        if (m_c.notas[i].nfcod != nfcod) continue;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            EditNota->setFocus();
            return;
        }
        if (r == QLatin1String("mrExcluir")) {
            m_c.notas.removeAt(i);
            mostrarNotas();
        }
        // Clearing the hidden code matters as well: choosing the same invoice again would
        // otherwise set an equal text, and Qt emits no textChanged for that, so the check would
        // not run.
        for (QLineEdit *e : {EditNota, EditNotaSerie, EditNotaParceiro, EditNotaParceiroNome, EditNotaCodigo}) e->clear();
        return;
    }
}

void TFrmCFrete::IncluirNota()
{
    if (m_estado == Consulta) return;
    // A typed number is not enough: the hidden code must be filled too, which means the lookup
    // recognised the invoice.
    if (EditNota->text().trimmed().isEmpty() || EditNotaCodigo->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Número da Nota."), tmAdvertencia);
        EditNota->setFocus();
        return;
    }
    if (EditNotaSerie->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Série."), tmAdvertencia);
        return;
    }
    if (EditNotaParceiro->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Parceiro."), tmAdvertencia);
        return;
    }
    TNotaConhecimento n{EditNotaCodigo->text().toInt(), EditNota->text().toInt(), EditNotaParceiro->text().toInt(), EmpresaAtual,
                        EditNotaSerie->text().trimmed(), EditNotaParceiroNome->text().trimmed()};
    bool trocou = false;
    // An invoice with the same nfcod is replaced in place, so including it twice leaves one row,
    // in its old position. A new one goes to the end.
    for (TNotaConhecimento &x : m_c.notas)
        if (x.nfcod == n.nfcod) {
            x = n;
            trocou = true;
        }
    if (!trocou) m_c.notas.append(n);
    mostrarNotas();
    for (QLineEdit *e : {EditNota, EditNotaSerie, EditNotaParceiro, EditNotaParceiroNome, EditNotaCodigo}) e->clear();
    EditNota->setFocus();
}

// The index comes from the grid and is checked against the list before use. Like the other changes
// to the invoices, the removal stays in m_c until the bill is saved, and Cancelar undoes it.
void TFrmCFrete::RetirarNota(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= m_c.notas.size()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar essa nota?"), tmConfirmacao) != mrYes) return;
    m_c.notas.removeAt(linha);
    mostrarNotas();
}

// ---------------------------------------------------------------- instalments

void TFrmCFrete::SairParcela()
{
    const QString t = EditParcela->text().trimmed();
    // Compares with the text noted by aoEntrar, so merely passing through the input does not
    // repeat the question about an instalment that is already being changed.
    if (t.isEmpty() || t == m_parcelaAoEntrar) return;
    for (int i = 0; i < m_c.parcelas.size(); ++i) {
        // This is a reference into the list: it is no longer valid once removeAt has run, so the
        // values are used only in the branch that keeps the row.
        const TParcelaConhecimento &p = m_c.parcelas[i];
        if (p.numero != t.toInt()) continue;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            EditTipoCobranca->setText(QString::number(p.tipoCobranca));
            EditTipoCobrancaDes->setText(p.tipoCobrancaDes);
            EditValorParcela->setText(p.valor.paraTextoBR(2, false));
            EditVencimento->setText(textoDataFrete(p.vencimento));
            return;
        }
        if (r == QLatin1String("mrExcluir")) {
            m_c.parcelas.removeAt(i);
            m_c.parcelasAlteradas = true;
            mostrarParcelas();
        }
        for (QLineEdit *e : {EditParcela, EditTipoCobranca, EditTipoCobrancaDes, EditValorParcela, EditVencimento}) e->clear();
        return;
    }
}

void TFrmCFrete::ParcelaDaLista(int linha)
{
    if (m_estado == Consulta || linha < 0 || linha >= m_c.parcelas.size() || !EditParcela->isEnabled()) return;
    // The remembered text is emptied so that SairParcela does not return early: double-clicking
    // instalment 2 while "2" is still in the input has to ask again.
    m_parcelaAoEntrar.clear();
    EditParcela->setText(QString::number(m_c.parcelas[linha].numero));
    SairParcela();
}

// Called by Enter in the due date. The checks go in the order of the inputs and stop at the first
// failure, with the focus on that input. The bill is changed only after they have passed, so a
// refused instalment leaves the list as it was.
void TFrmCFrete::IncluirParcela()
{
    if (m_estado == Consulta || !EditParcela->isEnabled()) return;
    const auto falhar = [](const QString &m, QLineEdit *e) {
        MostrarMensagem(m, tmAdvertencia);
        e->setFocus();
    };
    const int numero = EditParcela->text().toInt();
    if (numero <= 0) return falhar(QStringLiteral("Informe a Parcela."), EditParcela);
    // A code without a description was not found by the lookup, so it is refused just like an
    // empty one.
    if (EditTipoCobranca->text().toInt() <= 0 || EditTipoCobrancaDes->text().trimmed().isEmpty())
        return falhar(QStringLiteral("Informe o Tipo de Cobrança."), EditTipoCobranca);
    const Decimal valor = TextoParaValor(EditValorParcela->text());
    if (!(valor > Decimal())) return falhar(QStringLiteral("Informe o Valor."), EditValorParcela);
    const QDate vencimento = lerDataFrete(EditVencimento->text());
    if (!vencimento.isValid()) return falhar(QStringLiteral("Informe o Vencimento."), EditVencimento);
    TParcelaConhecimento p{numero, EditTipoCobranca->text().toInt(), EditTipoCobrancaDes->text().trimmed(), valor, vencimento};
    bool trocou = false;
    // The number identifies the instalment: an equal one is replaced, another is added. After the
    // sort, adding 2 to a list with 1 and 3 gives 1, 2, 3, whatever the order of typing.
    for (TParcelaConhecimento &x : m_c.parcelas)
        if (x.numero == numero) {
            x = p;
            trocou = true;
        }
    if (!trocou) m_c.parcelas.append(p);
    std::sort(m_c.parcelas.begin(), m_c.parcelas.end(), [](const auto &a, const auto &b) { return a.numero < b.numero; });
    // Set wherever the instalments change in this window, here and in the removal of SairParcela.
    // A new way of changing the list has to set it too.
    m_c.parcelasAlteradas = true;
    mostrarParcelas();
    for (QLineEdit *e : {EditParcela, EditTipoCobranca, EditTipoCobrancaDes, EditValorParcela, EditVencimento}) e->clear();
    m_parcelaAoEntrar.clear();
    EditParcela->setFocus();
}

// ---------------------------------------------------------------- taxes

void TFrmCFrete::carregarAliquotaCST()
{
    const QString cst = campo("cfrete_cstpiscofinscod")->text().trimmed();
    const QVariantList r = SelecionarValor(QStringLiteral("select cstpiscofins_aliq_pis, cstpiscofins_aliq_editavel from cstpiscofins "
                                                          "where cstpiscofins_cod = :0 and cstpiscofins_regtribcod = (select empregtribcod from emp where empparcod = :1) limit 1"),
                                           {cst, EmpresaAtual})
                               .toList();
    QLineEdit *aliq = campo("cfrete_aliq_pis");
    aliq->setText(ValorDecimal(r.value(0)).paraTextoBR(2, false));
    const bool editavel = ValorTexto(r.value(1)).trimmed() == QLatin1String("S");
    aliq->setReadOnly(!editavel);
}

// Calculates the tax amounts as the focus enters an input. ICMS and COFINS are calculated on
// entering their own amount; PIS on entering any other bill column, provided its base or rate is
// filled, so a PIS amount typed by hand is calculated again on the next such entry.
void TFrmCFrete::aoEntrar(QLineEdit *e)
{
    if (m_estado == Consulta) return;
    const auto v = [this](const char *c) { return TextoParaValor(campo(c)->text()); };
    const auto escrever = [this](const char *c, const Decimal &x) { campo(c)->setText(x.arredondadoPar(2).paraTextoBR(2, true)); };
    // The rate is a percentage: 12 on a base of 1.000,00 gives 12 / 100 * 1000 = 120,00. In the
    // same way 1,65 of PIS on that base gives 16,50.
    if (e == campo("cfrete_comp_vicms")) escrever("cfrete_comp_vicms", v("cfrete_comp_aliqicms") / Decimal(100) * v("cfrete_comp_bcicms"));
    else if (e == campo("cfrete_vl_cofins")) escrever("cfrete_vl_cofins", v("cfrete_aliq_cofins") * v("cfrete_vl_bc_cofins") / Decimal(100));
    else if (Campos.key(e).startsWith(QLatin1String("cfrete_")) && (!campo("cfrete_vl_bc_pis")->text().isEmpty() || !campo("cfrete_aliq_pis")->text().isEmpty()))
        escrever("cfrete_vl_pis", v("cfrete_aliq_pis") * v("cfrete_vl_bc_pis") / Decimal(100));
    // Kept apart from the chain above because EditParcela is not a bill column. The text noted
    // here is what SairParcela compares when the focus leaves.
    if (e == EditParcela) m_parcelaAoEntrar = EditParcela->text().trimmed();
}

// Sees the events of the line edits before they do. Focus events go on to the base class after
// being used, while the two handled keys return true and do not reach the input.
bool TFrmCFrete::eventFilter(QObject *objeto, QEvent *evento)
{
    if (auto *e = qobject_cast<QLineEdit *>(objeto)) {
        if (evento->type() == QEvent::FocusIn) aoEntrar(e);
        if (evento->type() == QEvent::FocusOut && e == EditParcela && m_estado != Consulta)
            ExecutarTratandoExcecao([this] { SairParcela(); });
        // "Valor Total": a point typed is the decimal comma
        if (evento->type() == QEvent::KeyPress && e == campo("cfrete_comp_totalserv") && static_cast<QKeyEvent *>(evento)->text() == QLatin1String(".")) {
            // Typing "12.5" gives "12,5". The point is swallowed even when no comma is inserted,
            // so a second point does nothing and a read-only input stays unchanged.
            if (!e->isReadOnly() && !e->text().contains(QLatin1Char(','))) e->insert(QStringLiteral(","));
            return true;
        }
        if (evento->type() == QEvent::KeyPress && e == EditVencimento) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            // Both the main Enter key and the one of the numeric keypad count. The key is handled
            // here, before the line edit, so an incomplete date also reaches IncluirParcela and
            // gets its message.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                ExecutarTratandoExcecao([this] { IncluirParcela(); });
                return true;
            }
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFrmCFrete::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc asks before giving up an insert or edit, as every register window; otherwise it
    // closes the window
    if (tecla == Qt::Key_Escape && m_estado != Consulta) {
        // The key is passed by reference, and zeroing it marks Esc as used even when the user
        // chooses to go on editing, so the window does not close as well.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Cancelar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// With an edit under way, cancelling the question or a failed save keeps the window open through
// caNone. After a successful save, or when the user declines to save, the base class goes on with
// the close.
void TFrmCFrete::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_estado != Consulta) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            acao = TAcaoFechar::caNone;
            return;
        }
    }
    TFormBase::FormClose(sender, acao);
}
