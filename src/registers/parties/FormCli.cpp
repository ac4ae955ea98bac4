/*
 * Builds the customer register and coordinates its lookups, address repetition and outside
 * queries. A customer is spread over two records, the party (QPar, bound through Painel->vincular)
 * and the customer role (QPapel, bound through vincularPapel). The page builders create and bind
 * the controls and gather some in BotoesLista and ControlesGerenciais, which aoMudarEstado later
 * enables or locks. aoMudarRegistro refreshes what no binding fills: descriptions, the repetition
 * choice and the consultation page. Answers about CEP and CNPJ go into DM first and are then shown
 * by descreverMunicipio.
 */
#include "registers/parties/FormCli.h"

#include "framework/Aplicacao.h"
#include "framework/CompCtrl.h"
#include "framework/Descricoes.h"
#include "framework/EscolhaSimples.h"
#include "framework/Excecao.h"
#include "framework/Mensagem.h"
#include "framework/PainelCadastro.h"
#include "framework/TratamentoGravacao.h"
#include "framework/TratamentoTexto.h"
#include "framework/VinculoCampo.h"
#include "registers/parties/ConsultaCEP.h"
#include "registers/parties/FichaCliente.h"
#include "registers/parties/FormConsultaCNPJReceita2.h"
#include "registers/parties/Municipios.h"
#include "registers/parties/PaginaConsultaCliente.h"
#include "registers/parties/PaginaRelacaoCli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns name and state. The commercial address shows both, while the delivery and billing
// addresses pass a single control and show the name alone.
const QString kMunDes = QStringLiteral("select mundes,munufsigla from mun where muncod=:0");
const QString kMunLista = QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes");
// The nine subselects are matched by position with the nine controls listed in aoMudarRegistro, so
// both must change together. Each is a subselect and not a join, so a customer without, say, a
// billing municipality still yields the row, with that description empty.
const QString kDescricoes = QStringLiteral(
    "Select (select pardes from par where parcod=cliparcodm),(select rades from ra where racod=cliracod),"
    "(select locdes from loc where loccod=cliloccod),(Select plpgdes from plpg where plpgcod=cli_plano_pagamento),"
    "(select mundes from mun where muncod = parmuncod),(select munufsigla from mun where muncod=parmuncod),"
    "(select mundes from mun where muncod=climuncodent),(select mundes from mun where muncod=climuncodcob),"
    "(select paisdes from pais where paiscod=parpaiscod) From cli join par on cliparcod = parcod and cliparcod = :0");

QComboBox *combo(QWidget *pai, const char *nome, std::initializer_list<std::pair<const char *, QVariant>> itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    // The visible text and its data are separate: "Matriz" carries "M". Labels may change freely,
    // the data are the codes behind them.
    for (const auto &[texto, dado] : itens) c->addItem(QString::fromUtf8(texto), dado);
    return c;
}

QLineEdit *descricao(QWidget *pai, const QByteArray &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Read-only and out of the tab order, since its text comes from a lookup. montarPaginaCliente
    // also relies on the read-only mark to tell these apart from the edits the user types in.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QHBoxLayout *linha(std::initializer_list<QWidget *> controles)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    // Line edits share the spare width of the row; buttons, labels and checkboxes keep their own
    // size.
    for (QWidget *w : controles) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    return l;
}

} // namespace

TFormCli::TFormCli(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formcli"), pai)
{
    setObjectName(QStringLiteral("FormCli"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    definirTitulo(QStringLiteral("CADASTRO DE CLIENTES [v26.08.17.01]"));
    definirTopicoAjuda(TopicoAjuda);

    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Razão Social / Nome"), QStringLiteral("pardes"), 80);
    DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Fantasia"), QStringLiteral("parfan"), 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParFan)->MaiusculasSemAcento();
    PageControl = new QTabWidget(Painel);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    // Inserting at count() - 1 puts the tabs just before the last item of the panel's layout,
    // below the two name fields, with stretch 1 so that they take the remaining height.
    static_cast<QVBoxLayout *>(Painel->layout())->insertWidget(Painel->layout()->count() - 1, PageControl, 1);
    // The page becomes a tab as soon as it is created, so the order of the calls below is the
    // order of the tabs.
    auto pagina = [this](const char *titulo) {
        auto *p = new QWidget(PageControl);
        PageControl->addTab(p, QString::fromUtf8(titulo));
        return p;
    };
    montarPaginaCliente(pagina("Cliente"));
    montarPaginaEnderecos(pagina("Endereços"));
    pagina("Outros Endereços");
    montarPaginaCarteira(pagina("Dados da Carteira"));
    montarPaginaGerencial(pagina("Dados Gerenciais"));
    pagina("Sócios");
    pagina("Referências");
    // The page receives a question to ask later, not the present answer: DM is looked up at every
    // call, and a missing DM counts as not editing.
    PaginaConsulta = new TPaginaConsultaCliente([this] { return DM && DM->Editando(); }, PageControl);
    PageControl->addTab(PaginaConsulta, QStringLiteral("Consulta"));
    PaginaConsulta->PageControlConsulta->addTab(new TPaginaRelacaoCli(PaginaConsulta->PageControlConsulta), QStringLiteral("Relação"));
    // Called once the tabs exist, as it works on the form as a whole.
    InstalarFichaCliente(this);

    // The municipality comes from the delivery address (climuncodent), as do street and district.
    // Its left join keeps customers without one in the search, whereas the join with par is
    // required because name and document live there.
    ConfigurarBusca(QStringLiteral("select cliparcod, cast(clibloq as varchar(1)) as Bloqueado, cast(parsit as varchar(1)) as Status, "
                                   "parcnpjcpf as CNPJCPF, pardes as Descrição,parfan as Fantasia,mundes as Municipio,cliruaent as Logradouro,"
                                   "clibaient as Bairro, munufsigla as UF from cli join par on cliparcod=parcod left join mun on "
                                   "climuncodent=muncod where pardes like :0 order by pardes"),
                    QStringLiteral("parcnpjcpf"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { aoMudarEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { aoMudarRegistro(); };
}

void TFormCli::montarPaginaCliente(QWidget *p)
{
    auto *f = new QFormLayout(p);
    // Two makers with the same steps and different targets: par binds to the party record and cli
    // to the customer role. Picking the wrong one would look for the column in the wrong record. A
    // maximo of 0 leaves Qt's default length.
    auto par = [this, p](const char *nome, const char *campo, int maximo = 0) {
        auto *e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(nome));
        if (maximo > 0) e->setMaxLength(maximo);
        Painel->vincular(e, QString::fromLatin1(campo));
        return e;
    };
    auto cli = [this, p](const char *nome, const char *campo, int maximo = 0) {
        auto *e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(nome));
        if (maximo > 0) e->setMaxLength(maximo);
        vincularPapel(e, QString::fromLatin1(campo));
        return e;
    };
    auto lista = [this](const char *nome) {
        QToolButton *b = Painel->criarBotaoLista(QString::fromLatin1(nome), QStringLiteral("Listagem"));
        // Buttons gathered here are enabled by aoMudarEstado during insertion and alteration only;
        // one created without this step would miss that switch.
        BotoesLista << b;
        return b;
    };

    DBEditParCNPJCPF = par("DBEditParCNPJCPF", "parcnpjcpf", 18);
    bbConsultarCNPJ = new QPushButton(QStringLiteral("Consultar"), p);
    bbConsultarCNPJ->setObjectName(QStringLiteral("bbConsultarCNPJ"));
    f->addRow(QStringLiteral("C.N.P.J./C.P.F."), linha({DBEditParCNPJCPF, bbConsultarCNPJ}));
    DBEditParIERG = par("DBEditParIERG", "parierg", 20);
    f->addRow(QStringLiteral("I.E./R.G."), DBEditParIERG);
    f->addRow(QStringLiteral("Inscr.Mun"), par("DBEditParIM", "parim", 254));
    f->addRow(QStringLiteral("Código SUFRAMA"), cli("DBEditCliSuframa", "clisuframa", 10));

    DBEditParCEP = par("DBEditParCEP", "parcep", 10);
    f->addRow(QStringLiteral("CEP"), DBEditParCEP);
    DBEditParRua = par("DBEditParRua", "parrua", 60);
    DBEditParNro = par("DBEditParNro", "parnro", 10);
    f->addRow(QStringLiteral("Endereço"), linha({DBEditParRua, new QLabel(QStringLiteral("Número"), p), DBEditParNro}));
    DBEditParBai = par("DBEditParBai", "parbai", 60);
    f->addRow(QStringLiteral("Bairro"), DBEditParBai);
    DBEditParMunCod = par("DBEditParMunCod", "parmuncod", 9);
    QToolButton *bbMun = lista("bbMun");
    EditMunDes = descricao(p, "EditMunDes");
    EditMunUF = descricao(p, "EditMunUF");
    f->addRow(QStringLiteral("Município"), linha({DBEditParMunCod, bbMun, EditMunDes, EditMunUF}));
    // Both descriptions are passed because kMunDes returns two columns, name first and state
    // second.
    VincularLookupCodigo(DBEditParMunCod, bbMun, kMunDes, kMunLista, {EditMunDes, EditMunUF});
    DBEditParPaisCod = par("DBEditParPaisCod", "parpaiscod", 5);
    QToolButton *bbPais = lista("bbPais");
    EditPaisDes = descricao(p, "EditPaisDes");
    f->addRow(QStringLiteral("País"), linha({DBEditParPaisCod, bbPais, EditPaisDes}));
    VincularLookupCodigo(DBEditParPaisCod, bbPais, QStringLiteral("select paisdes as Descricao from pais where paiscod=:0"),
                         QStringLiteral("select paiscod as Codigo,paisdes as Descricao from pais where paisdes like :0 order by paisdes"), {EditPaisDes});
    DBEditParDDDFone = par("DBEditParDDDFone", "pardddfone", 10);
    DBEditParFone = par("DBEditParFone", "parfone", 15);
    f->addRow(QStringLiteral("DDD / Fone"), linha({DBEditParDDDFone, DBEditParFone}));
    f->addRow(QStringLiteral("Fone 2"), linha({par("DBEditParDDDFax", "pardddfax", 10), par("DBEditParFax", "parfax", 15)}));
    f->addRow(QStringLiteral("Celular"), linha({par("DBEditParDDDCel", "pardddcel", 10), par("DBEditParCel", "parcel", 15)}));
    DBEditParEmail = par("DBEditParEmail", "paremail", 254);
    f->addRow(QStringLiteral("e-mail"), DBEditParEmail);
    f->addRow(QStringLiteral("www"), par("DBEditParWWW", "parwww", 50));
    f->addRow(QStringLiteral("Contato"), cli("DBEditCliContato", "clicontato", 40));
    DBEditCliRACod = cli("DBEditCliRACod", "cliracod", 5);
    QToolButton *bbRA = lista("bbRA");
    EditRADes = descricao(p, "EditRADes");
    f->addRow(QStringLiteral("Ramo de Atividade"), linha({DBEditCliRACod, bbRA, EditRADes}));
    VincularLookupCodigo(DBEditCliRACod, bbRA, QStringLiteral("select rades from ra where racod =:0"),
                         QStringLiteral("select racod,rades from ra where rades like :0 order by rades"), {EditRADes});
    f->addRow(QStringLiteral("Outra Atividade"), cli("DBEditCliOutraAtividade", "cli_outra_atividade", 254));

    // The first entry has no data, which leaves room for a party whose ICMS status was never
    // informed, distinct from "Não contrib" and "Isento".
    ComboContribuinte = combo(p, "ComboContribuinte", {{"", QVariant()}, {"Contrib", QStringLiteral("S")}, {"Não contrib", QStringLiteral("N")},
                                                        {"Isento", QStringLiteral("I")}});
    Painel->vincular(ComboContribuinte, QStringLiteral("parcontricms"));
    f->addRow(QStringLiteral("Contribuinte ICMS"), ComboContribuinte);
    auto *consumidor = new QCheckBox(QStringLiteral("Consumidor Final"), p);
    consumidor->setObjectName(QStringLiteral("CheckConsFinal"));
    Painel->vincular(consumidor, QStringLiteral("parconsfinal"));
    auto *simples = new QCheckBox(QStringLiteral("Simples Nacional"), p);
    simples->setObjectName(QStringLiteral("CheckSimples"));
    vincularPapel(simples, QStringLiteral("cli_simplesnacional"));
    f->addRow(QString(), linha({consumidor, simples}));
    ComboStatus = combo(p, "ComboStatus", {{"Matriz", QStringLiteral("M")}, {"Filial", QStringLiteral("F")}});
    vincularPapel(ComboStatus, QStringLiteral("clista"));
    DBEditCliParCodM = cli("DBEditCliParCodM", "cliparcodm", 9);
    QToolButton *bbMatriz = lista("bbMatriz");
    EditMatrizDes = descricao(p, "EditMatrizDes");
    f->addRow(QStringLiteral("Status"), linha({ComboStatus, DBEditCliParCodM, bbMatriz, EditMatrizDes}));
    // Both statements demand clista = 'M'. The code of a branch, even if typed by hand, finds no
    // description, so a branch cannot be picked as the head office of another customer.
    VincularLookupCodigo(DBEditCliParCodM, bbMatriz,
                         QStringLiteral("select pardes from cli join par on cliparcod =:0 and clista = 'M' and parcod=cliparcod"),
                         QStringLiteral("select cliparcod,pardes as Descrição,parcnpjcpf as CNPJCPF,parfan as Fantasia from cli join par on "
                                        "pardes like :0 and cliparcod=parcod and clista = 'M' order by pardes"),
                         {EditMatrizDes});
    f->addRow(QStringLiteral("Observação da Nota Fiscal"), cli("DBEditCliObsNF", "cliobsnf", 254));
    MemoObs = new QPlainTextEdit(p);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    vincularPapel(MemoObs, QStringLiteral("cliobs"));
    f->addRow(QStringLiteral("Observação"), MemoObs);

    // Runs after the page is complete, because findChildren sees just the edits that exist by
    // then. Descriptions are skipped through their read-only mark. The e-mail and web address keep
    // their case, the latter recognised by object name since it has no member.
    for (QLineEdit *e : p->findChildren<QLineEdit *>())
        if (!e->isReadOnly() && e != DBEditParEmail && e->objectName() != QLatin1String("DBEditParWWW")) TCompCtrl::Create(e)->MaiusculasSemAcento();
    for (QLineEdit *e : {DBEditParCEP, DBEditParMunCod, DBEditParPaisCod, DBEditParDDDFone, DBEditParFone, DBEditCliRACod, DBEditCliParCodM})
        TCompCtrl::Create(e)->SomenteNumeros();

    // editingFinished comes on Enter or on leaving the field, so leaving the CEP untouched also
    // gets here; DeveConsultarCEP decides whether a query is due.
    connect(DBEditParCEP, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Comercial); });
    connect(bbConsultarCNPJ, &QPushButton::clicked, this, [this] { ConsultarCNPJReceita(); });
}

void TFormCli::montarPaginaEnderecos(QWidget *p)
{
    auto *layout = new QVBoxLayout(p);
    // Unlike its namesake on the first page, this maker also forces upper case, so a field that
    // must keep its case has to be built without it.
    auto cli = [this](QWidget *dono, const QByteArray &nome, const QByteArray &campo, int maximo) {
        auto *e = new QLineEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(maximo);
        vincularPapel(e, QString::fromLatin1(campo));
        TCompCtrl::Create(e)->MaiusculasSemAcento();
        return e;
    };
    auto grupo = [&](const char *titulo) {
        auto *g = new QGroupBox(QString::fromUtf8(titulo), p);
        layout->addWidget(g);
        return g;
    };
    auto municipio = [this](QWidget *dono, QLineEdit *codigo, const QByteArray &botao, QLineEdit *des) {
        QToolButton *b = Painel->criarBotaoLista(QString::fromLatin1(botao), QStringLiteral("Listagem de Municípios"));
        // The panel creates the button, but it belongs inside the group box with the edit it
        // serves, hence the change of parent.
        b->setParent(dono);
        BotoesLista << b;
        TCompCtrl::Create(codigo)->SomenteNumeros();
        // One control for two columns: these addresses have no field for the state.
        VincularLookupCodigo(codigo, b, kMunDes, kMunLista, {des});
        return linha({codigo, b, des});
    };

    // the rows both addresses have; the edits of street, district, municipality and CEP back
    struct Edits {
        QLineEdit *rua, *bairro, *municipio, *descricao, *cep;
    };
    // Names are composed from a base and a suffix. For billing, "DBEditCliRua" + "Cob" is bound to
    // "clirua" + "cob", thus cliruacob, and the description becomes "EditMun" + "Cob" + "Des". The
    // two suffixes differ in case because one serves object names and the other columns. A new row
    // added here appears in both addresses.
    auto endereco = [&](QGroupBox *g, QFormLayout *f, const char *sufixo, const char *colunaSufixo) {
        auto nome = [sufixo](const char *base) { return QByteArray(base) + sufixo; };
        auto coluna = [colunaSufixo](const char *base) { return QByteArray(base) + colunaSufixo; };
        Edits e{};
        e.rua = cli(g, nome("DBEditCliRua"), coluna("clirua"), 60);
        f->addRow(QStringLiteral("Endereço"), linha({e.rua, cli(g, nome("DBEditCliNro"), coluna("clinro"), 10)}));
        e.bairro = cli(g, nome("DBEditCliBai"), coluna("clibai"), 60);
        f->addRow(QStringLiteral("Bairro"), e.bairro);
        e.municipio = cli(g, nome("DBEditCliMun"), coluna("climuncod"), 9);
        e.descricao = descricao(g, nome("EditMun") + "Des");
        f->addRow(QStringLiteral("Município"), municipio(g, e.municipio, nome("bbMun"), e.descricao));
        e.cep = cli(g, nome("DBEditCliCEP"), coluna("clicep"), 10);
        f->addRow(QStringLiteral("CEP"), e.cep);
        f->addRow(QStringLiteral("Fones"), linha({cli(g, nome("DBEditCliFone"), coluna("clifone"), 15), cli(g, nome("DBEditCliFax"), coluna("clifax"), 15)}));
        return e;
    };

    QGroupBox *cob = grupo("Endereço de Cobrança");
    auto *fc = new QFormLayout(cob);
    const Edits c = endereco(cob, fc, "Cob", "cob");
    DBEditCliRuaCob = c.rua;
    DBEditCliBaiCob = c.bairro;
    DBEditCliMunCob = c.municipio;
    EditMunCobDes = c.descricao;
    DBEditCliCEPCob = c.cep;
    DBEditCliContCob = cli(cob, "DBEditCliContCob", "clicontcob", 40);
    fc->addRow(QStringLiteral("Contato Cobrança"), DBEditCliContCob);
    // Built by hand and not through cli, which would turn the e-mail into upper case.
    auto *emailCob = new QLineEdit(cob);
    emailCob->setObjectName(QStringLiteral("DBEditCliEmailCob"));
    vincularPapel(emailCob, QStringLiteral("cliemailcob"));
    fc->addRow(QStringLiteral("e-mail"), emailCob);

    QGroupBox *ent = grupo("Endereço de Entrega");
    auto *fe = new QFormLayout(ent);
    const Edits d = endereco(ent, fe, "Ent", "ent");
    DBEditCliRuaEnt = d.rua;
    DBEditCliBaiEnt = d.bairro;
    DBEditCliMunEnt = d.municipio;
    EditMunEntDes = d.descricao;
    DBEditCliCEPEnt = d.cep;
    DBEditCliIEEnt = cli(ent, "DBEditCliIEEnt", "cli_ie_ent", 254);
    fe->addRow(QStringLiteral("Insc. Est. P/Endereço de Entrega"), DBEditCliIEEnt);
    fe->addRow(QStringLiteral("Horário de Entrega"), cli(ent, "DBEditCliHoraEnt", "clihoraent", 40));
    auto *sabado = new QCheckBox(QStringLiteral("Aceita Entrega no Sábado"), ent);
    sabado->setObjectName(QStringLiteral("CheckEntSab"));
    vincularPapel(sabado, QStringLiteral("clientsab"));
    fe->addRow(QString(), sabado);

    // The position in this list is converted straight to TRepeticaoEndereco and is also what
    // aoMudarRegistro selects, so the order of the entries is part of the rule. The combo is bound
    // to no field.
    ComboRepetir = combo(p, "ComboRepetir", {{"Não Repetir", 0}, {"Entrega", 1}, {"Cobrança", 2}, {"Entrega e Cobrança", 3}});
    auto *fr = new QFormLayout;
    fr->addRow(QStringLiteral("Repetir Endereço Comercial"), ComboRepetir);
    layout->addLayout(fr);
    layout->addStretch(1);
    for (QLineEdit *e : {DBEditCliCEPEnt, DBEditCliCEPCob}) TCompCtrl::Create(e)->SomenteNumeros();

    connect(ComboRepetir, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // Changing the choice outside an edit has no effect on the record.
        if (!DM || !DM->Editando()) return;
        // The limits turn Qt's -1 for "nothing selected" into 0, no repetition, and keep the cast
        // within the four entries.
        DM->Repeticao = TRepeticaoEndereco(qBound(0, indice, 3));
        ExecutarTratandoExcecao([this] {
            // The party record, which holds the commercial address, is brought up to date before
            // the repetition is applied, so that an address still being typed is the one repeated.
            // Both municipalities are then described again, as their codes were set by the program
            // and not typed into the lookups.
            DM->QPar.atualizarRegistro();
            DM->AplicarRepeticaoEndereco();
            descreverMunicipio(TEnderecoCliente::Entrega);
            descreverMunicipio(TEnderecoCliente::Cobranca);
        });
    });
    connect(DBEditCliCEPEnt, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Entrega); });
    connect(DBEditCliCEPCob, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Cobranca); });
}

void TFormCli::montarPaginaCarteira(QWidget *p)
{
    auto *f = new QFormLayout(p);
    DBEditCliLocCod = new QLineEdit(p);
    DBEditCliLocCod->setObjectName(QStringLiteral("DBEditCliLocCod"));
    vincularPapel(DBEditCliLocCod, QStringLiteral("cliloccod"));
    TCompCtrl::Create(DBEditCliLocCod)->SomenteNumeros();
    QToolButton *bbLoc = Painel->criarBotaoLista(QStringLiteral("bbLoc"), QStringLiteral("Listagem de Localidades"));
    BotoesLista << bbLoc;
    EditLocDes = descricao(p, "EditLocDes");
    f->addRow(QStringLiteral("Localidade"), linha({DBEditCliLocCod, bbLoc, EditLocDes}));
    VincularLookupCodigo(DBEditCliLocCod, bbLoc, QStringLiteral("select locdes from loc where loccod =:0"),
                         QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes"), {EditLocDes});

    auto *visitas = new QGroupBox(QStringLiteral("Visita Clientes"), p);
    auto *lv = new QHBoxLayout(visitas);
    CheckTodos = new QCheckBox(QStringLiteral("Todos"), visitas);
    CheckTodos->setObjectName(QStringLiteral("CheckTodos"));
    lv->addWidget(CheckTodos);
    // Label and column of each weekday. The label also forms the object name, "Check" + "Seg", so
    // changing a label changes the name by which the control can be found.
    static const char *const dias[][2] = {{"Seg", "cli_ate_seg"}, {"Ter", "cli_ate_ter"}, {"Qua", "cli_ate_qua"}, {"Qui", "cli_ate_qui"},
                                          {"Sex", "cli_ate_sex"}, {"Sab", "cli_ate_sab"}, {"Dom", "cli_ate_dom"}};
    for (const auto &d : dias) {
        auto *c = new QCheckBox(QString::fromLatin1(d[0]), visitas);
        c->setObjectName(QStringLiteral("Check") + QString::fromLatin1(d[0]));
        vincularPapel(c, QString::fromLatin1(d[1]));
        lv->addWidget(c);
    }
    ComboVisita = combo(visitas, "ComboVisita", {{"Semanal", 0}, {"Quinzenal Ímpar", 1}, {"Quinzenal Par", 2}});
    vincularPapel(ComboVisita, QStringLiteral("cli_tipo_visita"));
    lv->addWidget(ComboVisita);
    f->addRow(visitas);
    // clicked answers to the user and not to setChecked, so changing the box from code leaves the
    // days alone. The handler writes "S" or "N" to the seven fields, not to the boxes, which are
    // bound to those fields. Its column list has to stay equal to the table above.
    connect(CheckTodos, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!DM || !DM->QPapel.editando()) return;
        for (const char *c : {"cli_ate_seg", "cli_ate_ter", "cli_ate_qua", "cli_ate_qui", "cli_ate_sex", "cli_ate_sab", "cli_ate_dom"})
            DM->QPapel.campo(QString::fromLatin1(c)).definirValor(marcado ? QStringLiteral("S") : QStringLiteral("N"));
    });
}

void TFormCli::montarPaginaGerencial(QWidget *p)
{
    auto *f = new QFormLayout(p);
    // Binding and registering in one step: whatever passes through here is locked by aoMudarEstado
    // for a user without the right to managerial data. Fields on this page bound by vincularPapel
    // alone, such as discount, interest and due day, are not subject to that right.
    auto gerencial = [this](QWidget *w, const char *campo) {
        vincularPapel(w, QString::fromLatin1(campo));
        ControlesGerenciais << w;
        return w;
    };
    auto edit = [p](const char *nome) {
        auto *e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    MemoBloqObs = new QPlainTextEdit(p);
    MemoBloqObs->setObjectName(QStringLiteral("MemoBloqObs"));
    vincularPapel(MemoBloqObs, QStringLiteral("clibloqobs"));
    f->addRow(QStringLiteral("Bloqueio"), MemoBloqObs);
    CheckBloqueado = new QCheckBox(QStringLiteral("Bloqueado"), p);
    CheckBloqueado->setObjectName(QStringLiteral("CheckBloqueado"));
    auto *auto_ = new QCheckBox(QStringLiteral("Bloqueio Automático"), p);
    auto_->setObjectName(QStringLiteral("CheckBloqueioAuto"));
    auto *negociacao = new QCheckBox(QStringLiteral("Em Negociação"), p);
    negociacao->setObjectName(QStringLiteral("CheckNegociacao"));
    gerencial(CheckBloqueado, "clibloq");
    gerencial(auto_, "clibloqauto");
    gerencial(negociacao, "clinegociacao");
    f->addRow(QString(), linha({CheckBloqueado, auto_, negociacao}));
    auto *desconto = edit("DBEditCliPvDesc");
    auto *juros = edit("DBEditCliPvJuros");
    vincularPapel(desconto, QStringLiteral("cli_pv_desc"));
    vincularPapel(juros, QStringLiteral("cli_pv_juros"));
    f->addRow(QStringLiteral("Desconto (%) / Juros(%)"), linha({desconto, juros}));
    auto *bonif = edit("DBEditCliBonif");
    vincularPapel(bonif, QStringLiteral("cli_perc_bon_troca_pv"));
    f->addRow(QStringLiteral("% Bonif/Troca por Pedido"), bonif);
    DBEditCliPz = edit("DBEditCliPz");
    f->addRow(QStringLiteral("Prazo Máximo p/ Venda"), gerencial(DBEditCliPz, "clipz"));
    DBEditCliLim = edit("DBEditCliLim");
    auto *venc = edit("DBEditCliLimDVenc");
    gerencial(venc, "clilimdvenc");
    // gerencial returns the very widget it was given, so the cast back to QLineEdit holds; linha
    // could place it without the cast, but the expression would have a different pointer type from
    // venc.
    f->addRow(QStringLiteral("Limite de Crédito"), linha({static_cast<QLineEdit *>(gerencial(DBEditCliLim, "clilim")), venc}));
    ComboSituacao = combo(p, "ComboSituacao", {{"Ativo", QStringLiteral("A")}, {"Inativo", QStringLiteral("I")}});
    // The situation is a column of the party, so gerencial, which binds to the customer role,
    // cannot be used. Binding and registration are done separately here.
    Painel->vincular(ComboSituacao, QStringLiteral("parsit"));
    ControlesGerenciais << ComboSituacao;
    f->addRow(QStringLiteral("Situação"), ComboSituacao);
    DBEditCliPlano = edit("DBEditCliPlano");
    QToolButton *bbPlano = Painel->criarBotaoLista(QStringLiteral("bbPlano"), QStringLiteral("Planos de Pagamento"));
    EditPlanoDes = descricao(p, "EditPlanoDes");
    gerencial(DBEditCliPlano, "cli_plano_pagamento");
    f->addRow(QStringLiteral("Plano de Pagamento"), linha({DBEditCliPlano, bbPlano, EditPlanoDes}));
    // Both statements accept just plans with plpgdisp = 'S'. kDescricoes has no such condition, so
    // a plan already on the customer is still described when its record is shown, even if it can
    // no longer be chosen.
    VincularLookupCodigo(DBEditCliPlano, bbPlano, QStringLiteral("select plpgdes from plpg where plpgcod = :0 and plpgdisp='S' "),
                         QStringLiteral("select plpgcod,plpgdes from plpg where plpgdes like :0 and plpgdisp='S' order by plpgdes"), {EditPlanoDes});
    // This button goes into the managerial list and not into BotoesLista, which would enable it
    // during any edit, regardless of the user's right.
    ControlesGerenciais << bbPlano;
    auto *dia = edit("DBEditCliDiaVenc");
    vincularPapel(dia, QStringLiteral("clidiavenc"));
    f->addRow(QStringLiteral("Mensalidade: dia de vencimento"), dia);
    for (QLineEdit *e : {desconto, juros, bonif, DBEditCliLim}) TCompCtrl::Create(e)->SomenteValorDecimal();
    for (QLineEdit *e : {DBEditCliPz, DBEditCliPlano, dia}) TCompCtrl::Create(e)->SomenteNumeros();
}

// ---------------------------------------------------------------- state and record

void TFormCli::aoMudarEstado(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    for (QToolButton *b : BotoesLista) b->setEnabled(editando);
    for (QWidget *w : {static_cast<QWidget *>(bbConsultarCNPJ), static_cast<QWidget *>(ComboRepetir), static_cast<QWidget *>(CheckTodos)})
        w->setEnabled(editando);
    // While DM does not exist the right is taken as absent, so the managerial controls start out
    // locked.
    const bool gerencial = DM && DM->PodeAlterarDadosGerenciais;
    for (QWidget *w : ControlesGerenciais) {
        // A bound control has its binding told whether the user may write, whatever the screen
        // state. One without a binding, such as bbPlano, needs both conditions here: with the
        // right but outside an edit it stays disabled.
        if (TVinculoCampo *v = VinculoDoControle(w)) v->definirSomenteLeitura(!gerencial);
        else w->setEnabled(editando && gerencial);
    }
}

void TFormCli::aoMudarRegistro()
{
    if (!DM) return;
    const int codigo = DM->Codigo();
    // The order of the controls repeats the column order of kDescricoes: head office, activity,
    // locality, plan, municipality, state, delivery, billing, country.
    CarregarDescricoes(kDescricoes, codigo,
                       {EditMatrizDes, EditRADes, EditLocDes, EditPlanoDes, EditMunDes, EditMunUF, EditMunEntDes, EditMunCobDes, EditPaisDes});
    // The field is read only from an open, non-empty role record; otherwise the choice falls to
    // the first entry.
    const QString copia = DM->QPapel.ativo() && !DM->QPapel.vazio() ? DM->QPapel.campo(QStringLiteral("clicopiaendereco")).texto() : QString();
    // Stored letter to list position: "E" gives 1 (Entrega), "C" gives 2 (Cobrança), "T" gives 3
    // (both) and anything else 0 (Não Repetir).
    const int indice = copia == QLatin1String("E") ? 1 : copia == QLatin1String("C") ? 2 : copia == QLatin1String("T") ? 3 : 0;
    // Without the blocker, selecting the entry would run the handler of ComboRepetir, which during
    // an edit would copy the commercial address over the others merely because a record was shown.
    QSignalBlocker bloqueio(ComboRepetir);
    ComboRepetir->setCurrentIndex(indice);
    // Set by hand because the silenced handler does not do it; otherwise DM would keep the choice
    // of the previous customer.
    DM->Repeticao = TRepeticaoEndereco(indice);
    PaginaConsulta->AtualizarCliente(codigo);
}

void TFormCli::descreverMunicipio(TEnderecoCliente qual)
{
    QLineEdit *codigo = qual == TEnderecoCliente::Comercial ? DBEditParMunCod : qual == TEnderecoCliente::Entrega ? DBEditCliMunEnt : DBEditCliMunCob;
    // The edit is reloaded from its field first, since the code was changed in the record and the
    // text read below would still be the old one.
    if (TVinculoCampo *v = VinculoDoControle(codigo)) v->carregar();
    // the code came from the service, not from typing: describe it without offering the list
    const QList<QWidget *> descricoes = qual == TEnderecoCliente::Comercial ? QList<QWidget *>{EditMunDes, EditMunUF}
                                        : qual == TEnderecoCliente::Entrega ? QList<QWidget *>{EditMunEntDes}
                                                                             : QList<QWidget *>{EditMunCobDes};
    // The list of controls decides how much of kMunDes is shown: two for the commercial address,
    // one for the others.
    CarregarDescricoes(kMunDes, codigo->text().trimmed(), descricoes);
}

// ---------------------------------------------------------------- actions

void TFormCli::tbExcluirClick()
{
    // Without a record, or in the middle of an edit, the click does nothing.
    if (!DM || !DM->PossuiRegistro() || DM->Editando()) return;
    try {
        // The check comes before the question, so the user is not asked to confirm a deletion that
        // would be refused; the refusal is shown as information and ends the action.
        DM->VerificarExclusao();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    const QString texto = QStringLiteral("tem certeza que deseja excluir o Cliente\r\n\"") + DM->QPar.campo(QStringLiteral("pardes")).texto() +
                          QStringLiteral("\"?");
    if (MostrarMensagem(texto, tmExclusao) != mrYes) return;
    ExecutarGravacao([this] { DM->ExcluirPapel(); });
}

void TFormCli::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormCRUDParceiro::FormClose(sender, acao);
    // The inherited close may turn the request down by setting caNone. The edit is released only
    // when the window really closes, otherwise the user would go on editing a record already let
    // go.
    if (acao != TAcaoFechar::caNone && DM) ExecutarTratandoExcecao([this] { DM->LiberarEdicao(); });
}

void TFormCli::ConsultarCEPEndereco(TEnderecoCliente qual)
{
    if (!DM) return;
    QLineEdit *edit = qual == TEnderecoCliente::Comercial ? DBEditParCEP : qual == TEnderecoCliente::Entrega ? DBEditCliCEPEnt : DBEditCliCEPCob;
    try {
        // The typed CEP is written to its field first, because DeveConsultarCEP receives only
        // which address is meant and has to find the value in DM.
        if (TVinculoCampo *v = VinculoDoControle(edit)) v->gravarNoCampo();
        // No query is due, so the method ends here without emitting consultaCEPConcluida.
        if (!DM->DeveConsultarCEP(qual)) return;
        // The callback keeps which address was asked for, not the edit, and takes everything else
        // from DM when the answer is handled.
        ConsultarCEP(edit->text(), this, [this, qual](const TResultadoCEP &r) {
            if (!r.ok) {
                MostrarMensagem(r.mensagem, tmAdvertencia);
                emit consultaCEPConcluida(false);
                return;
            }
            // A local copy of the address: AplicarConsultaCEP fills it, and nothing reaches the
            // record until DefinirEndereco. Editando is tested again and comes first, so an answer
            // handled after the edit ended changes nothing and is reported as false.
            TEnderecoDigitado endereco = DM->Endereco(qual);
            const bool aplicada = DM->Editando() && AplicarConsultaCEP(r, endereco, qual == TEnderecoCliente::Comercial);
            if (aplicada) {
                ExecutarTratandoExcecao([&] {
                    // The service gives the municipality as IBGE code, name and state, while the
                    // record needs the muncod of table mun. It is resolved before DefinirEndereco
                    // so that address and municipality enter together, and described last, once
                    // the code is in the record.
                    endereco.muncod = MunicipioPorIBGE(r.endereco.IBGE, r.endereco.Localidade, r.endereco.UF);
                    DM->DefinirEndereco(qual, endereco);
                    descreverMunicipio(qual);
                });
            }
            emit consultaCEPConcluida(aplicada);
        });
    } catch (const Excecao &e) {
        // A failure here also emits false, so whoever waits for the signal learns that no address
        // was applied.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        emit consultaCEPConcluida(false);
    }
}

void TFormCli::ConsultarCNPJReceita()
{
    if (!DM || !DM->Editando()) return;
    // Puts the number being typed into the party record, from which the next line reads it; the
    // click alone might find the previous value there.
    if (TVinculoCampo *v = VinculoDoControle(DBEditParCNPJCPF)) v->gravarNoCampo();
    const QString documento = DM->QPar.campo(QStringLiteral("parcnpjcpf")).texto();
    // Letters are refused before ApenasNumeros, which would drop them and query a different,
    // shorter number.
    if (ContemLetras(documento)) {
        MostrarMensagem(QStringLiteral("Consulta na Receita Federal nao suporta CNPJ alfanumerico."), tmInformacao);
        return;
    }
    TFormConsultaCNPJReceita2 dialogo(this);
    // Punctuation is removed: 12.345.678/0001-00 goes to the dialog as 12345678000100.
    dialogo.definirCNPJ(ApenasNumeros(documento));
    dialogo.exec();
    // Importar tells whether the user accepted the data; closing the dialog without it leaves the
    // record untouched. After an import the municipality is described by hand, since its code did
    // not come from typing.
    if (dialogo.Importar) {
        ExecutarTratandoExcecao([&] {
            DM->ImportarDadosReceita(dialogo.Dados());
            descreverMunicipio(TEnderecoCliente::Comercial);
        });
    }
    // Focus returns to the document field whether or not anything was imported.
    DBEditParCNPJCPF->setFocus();
}
