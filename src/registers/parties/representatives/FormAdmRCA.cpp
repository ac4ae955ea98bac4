/*
 * Builds the three tabs of the window and drives them in order: filter, list, apply. The select
 * button turns the filter controls into a TFiltroAdmRCA, reopens QueryRCA with the SQL made from
 * it and shows the list. The apply button collects the ticked rows and the chosen settings as
 * plain values, has them validated and confirmed, and hands them to AplicarAlteracoesAdmRCA with a
 * progress callback. The flag m_selecionado links the two steps: nothing is applied before a
 * selection has succeeded.
 */
#include "registers/parties/representatives/FormAdmRCA.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/input/CompCtrl.h"
#include "registers/parties/representatives/ControlesRCA.h"
#include "framework/search/CriadorLookup.h"
#include "framework/crud/EventosForm.h"
#include "framework/core/Excecao.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "registers/parties/admin/FormAdmLista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The four supervisor and company statements serve both the filter and the apply tabs. A
// description statement takes the code as :0, a list statement takes the text for the like. Both
// keep parsit='A', so the code of an inactive party finds no description.
const QString kSupDes = QStringLiteral("select pardes from supervisor join par on supparcod=parcod and parsit='A' where parcod=:0");
const QString kSupLista =
    QStringLiteral("select parcod,pardes from supervisor join par on supparcod=parcod and parsit='A' where pardes like :0 order by pardes");
const QString kEmpDes = QStringLiteral("select pardes from emp join par on empparcod=parcod and parsit='A' where parcod=:0");
const QString kEmpLista =
    QStringLiteral("select parcod,pardes from emp join par on empparcod=parcod and parsit='A' where pardes like :0 order by pardes");

// The order of the three texts matters: escolhaFiltro translates the index, not the text.
QComboBox *todosSimNao(QWidget *pai, const char *nome)
{
    return CriarComboAdm(pai, QString::fromLatin1(nome), {QStringLiteral("Todos"), QStringLiteral("Sim"), QStringLiteral("Não")});
}

// A form row with a code, its list button and its description.
void linhaCodigo(QFormLayout *f, QWidget *p, const char *rotulo, QLineEdit *&codigo, QLineEdit *&descricao, const char *nome,
                 const QString &sqlDescricao, const QString &sqlLista)
{
    // The controls come back in a struct and are copied to the caller's members through the
    // reference parameters. Labels are read as UTF-8 because they may carry accents; object names
    // are plain ASCII.
    const TCodigoLookupRCA c = LinhaCodigoAdm(f, p, QString::fromUtf8(rotulo), QString::fromLatin1(nome), sqlDescricao, sqlLista);
    codigo = c.codigo;
    descricao = c.descricao;
}

// Index 0 and the -1 of a combo with nothing selected both fall to the default, so an unset combo
// does not narrow the filter.
TEscolhaFiltroRCA escolhaFiltro(const QComboBox *c)
{
    switch (c->currentIndex()) {
    case 1: return TEscolhaFiltroRCA::Sim;
    case 2: return TEscolhaFiltroRCA::Nao;
    default: return TEscolhaFiltroRCA::Todos;
    }
}

// "Sim" / "Não" / "N/A", none chosen at start.
QButtonGroup *simNaoNA(QWidget *pai, QFormLayout *f, const char *nome, const char *titulo)
{
    auto *caixa = new QGroupBox(QString::fromUtf8(titulo), pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    auto *l = new QHBoxLayout(caixa);
    auto *grupo = new QButtonGroup(caixa);
    grupo->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Grupo"));
    int id = 0;
    // The counter gives each button its group id and its name suffix, so "RadioForcaVendas" yields
    // RadioForcaVendas0, 1 and 2. The ids follow the order of this list and escolhaAlteracao
    // depends on them: reordering the texts without changing that switch would apply the wrong
    // choice.
    for (const char *t : {"Sim", "Não", "N/A"}) {
        auto *r = new QRadioButton(QString::fromUtf8(t), caixa);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(id));
        // The increment comes after the name was built, so name and id carry the same number.
        grupo->addButton(r, id++);
        l->addWidget(r);
    }
    f->addRow(caixa);
    return grupo;
}

// checkedId() is -1 while no button is checked. That becomes Nenhuma, kept apart from the explicit
// "N/A" so that validation can tell an unanswered question from a deliberate one.
TEscolhaAlteracaoRCA escolhaAlteracao(const QButtonGroup *g)
{
    switch (g->checkedId()) {
    case 0: return TEscolhaAlteracaoRCA::Sim;
    case 1: return TEscolhaAlteracaoRCA::Nao;
    case 2: return TEscolhaAlteracaoRCA::NA;
    default: return TEscolhaAlteracaoRCA::Nenhuma;
    }
}

} // namespace

// DSRCA receives the address of QueryRCA, which is declared before it in the class and therefore
// is constructed earlier and destroyed later. Keep that order of the members.
TFormAdmRCA::TFormAdmRCA(QWidget *pai) : TFormAdmLista(pai), DSRCA(&QueryRCA)
{
    QueryRCA.nome = QStringLiteral("QueryRCA");
    DSRCA.definirAutoEdicao(false);
    QueryRCA.definirCampo(QStringLiteral("parcod")).definirFormatoExibicao(QStringLiteral("00000000"));
    QueryRCA.definirCampo(QStringLiteral("rcadclimite")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QueryRCA.definirCampo(QStringLiteral("rca_d_debcred")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy"));

    // The bar has to exist before the calls below, which look its buttons up by the names given
    // here.
    montarJanela(QStringLiteral("FormAdmRCA"), QStringLiteral("Administração de RCA"),
                 {{"tbSelecionar", "Selecionar", "Seleciona os RCAs do filtro"},
                  {"tbExportar", "Exportar", nullptr},
                  {"tbImprimir", "&Imprimir", nullptr},
                  SeparadorBarra,
                  BotaoAjuda,
                  SeparadorBarra,
                  BotaoSair},
                 QStringLiteral("ADMINISTRAÇÃO DE RCAS [v23.07.31.1]"), &DSRCA, &QueryRCA);
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(false);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(false);
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    LigarBotoesBarra<TFormAdmRCA>(this, {{"tbSelecionar", &TFormAdmRCA::tbSelecionarClick}});
    // The tabs are created before they are filled because each montar method lays its controls out
    // on the page it receives.
    TabFiltro = novaAba(QStringLiteral("Filtro"));
    TabRCAs = novaAba(QStringLiteral("RCAs"));
    TabAplicar = novaAba(QStringLiteral("Aplicar"));
    montarFiltro(TabFiltro);
    montarLista(TabRCAs);
    montarAplicar(TabAplicar);
}

TFormAdmRCA::~TFormAdmRCA() = default;

void TFormAdmRCA::montarFiltro(QWidget *p)
{
    auto *f = new QFormLayout(p);
    linhaCodigo(f, p, "Supervisor", EditSupervisor, EditSupervisorDes, "EditSupervisor", kSupDes, kSupLista);
    linhaCodigo(f, p, "Vendedor", EditVendedor, EditVendedorDes, "EditVendedor",
           QStringLiteral("select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0"),
           QStringLiteral("select parcod,pardes from rca join par on rcaparcod=parcod and parsit='A' where pardes like :0 order by pardes"));
    // Created ahead of the municipality row, which receives this edit as the source of its state.
    EditUF = CriarEditRCA(p, QStringLiteral("EditUF"), 2, 40);
    TCompCtrl::Create(EditUF)->MaiusculasSemAcento();
    f->addRow(QStringLiteral("UF"), EditUF);

    // the municipalities of the typed state only (a state is two letters, checked before it
    // enters the statement)
    const TCodigoLookupRCA mun = CriarMunicipioUFAdm(p, QStringLiteral("EditMunicipio"), QStringLiteral("bbMunicipio"), EditUF,
                                                     QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0"));
    EditMunicipio = mun.codigo;
    EditMunicipioDes = mun.descricao;
    f->addRow(QStringLiteral("Município"), mun.linha());
    // Uses the same two statements as the company row of the apply tab, so both accept the same
    // codes.
    linhaCodigo(f, p, "Empresa", EditEmpresa, EditEmpresaDes, "EditEmpresa", kEmpDes, kEmpLista);
    EditLimite = criarLimiteRegistros(f, p, QStringLiteral("EditLimite"));

    // The four combos start from the same list of texts and are read back by escolhaFiltro in
    // Filtro().
    ComboUsaDebCred = todosSimNao(p, "ComboUsaDebCred");
    ComboUsaForcaVendas = todosSimNao(p, "ComboUsaForcaVendas");
    ComboUsaRoteirizacao = todosSimNao(p, "ComboUsaRoteirizacao");
    ComboUsaBonifTroca = todosSimNao(p, "ComboUsaBonifTroca");
    f->addRow(QStringLiteral("Usa Deb/Cred"), ComboUsaDebCred);
    f->addRow(QStringLiteral("Usa força de vendas"), ComboUsaForcaVendas);
    f->addRow(QStringLiteral("Usa roteirização"), ComboUsaRoteirizacao);
    f->addRow(QStringLiteral("Usa Bonif/Troca no Deb/Cred devolução"), ComboUsaBonifTroca);

    auto *datas = new QGroupBox(QStringLiteral("Data de inicio do calculo do Deb/Cred"), p);
    datas->setObjectName(QStringLiteral("GroupDatas"));
    auto *ld = new QHBoxLayout(datas);
    // Read once and used for both edits, so the range starts as a single day even if the call
    // happens around midnight.
    const QDate hoje = DataHoraServidor().date();
    DataDe = new QDateEdit(hoje, datas);
    DataDe->setObjectName(QStringLiteral("DateTimePickerIni"));
    DataAte = new QDateEdit(hoje, datas);
    DataAte->setObjectName(QStringLiteral("DateTimePickerFim"));
    for (QDateEdit *d : {DataDe, DataAte}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), datas);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    // Starts checked. Filtro() passes this mark together with both dates, so a TFiltroAdmRCA
    // carries valid dates even when any date is accepted.
    CheckQualquerData->setChecked(true);
    ld->addWidget(DataDe);
    ld->addWidget(new QLabel(QStringLiteral("até"), datas));
    ld->addWidget(DataAte);
    ld->addWidget(CheckQualquerData);
    ld->addStretch(1);
    f->addRow(datas);
}

void TFormAdmRCA::montarLista(QWidget *p)
{
    // The tick column must stay first, because tbSelecionarClick names it to the grid by index 0.
    // Marcados() finds "chk", "parcod" and "rca_d_debcred" by field name instead, so the other
    // columns can move freely.
    montarGrade(p, &DSRCA,
                  {{QStringLiteral("chk"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("parcod"), QStringLiteral("Cod"), 70, {}, true},
                   {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ/CPF"), 120, {}, true},
                   {QStringLiteral("pardes"), QStringLiteral("Razão social"), 240, {}, true},
                   {QStringLiteral("parfan"), QStringLiteral("Fantasia"), 160, {}, true},
                   {QStringLiteral("parsit"), QStringLiteral("Sit"), 30, {}, true},
                   {QStringLiteral("rcadclimite"), QStringLiteral("Limite de créd."), 100, {}, true},
                   {QStringLiteral("rcausadebcred"), QStringLiteral("Deb/Cred"), 60, {}, true},
                   {QStringLiteral("rca_d_debcred"), QStringLiteral("Dt.Deb/Cred"), 90, {}, true},
                   {QStringLiteral("rcasupparcod"), QStringLiteral("Supervisor"), 80, {}, true},
                   {QStringLiteral("rca_fv_empparcod"), QStringLiteral("Empresa"), 80, {}, true}});
}

void TFormAdmRCA::montarAplicar(QWidget *p)
{
    auto *f = new QFormLayout(p);
    // Separate edits from those of the filter tab: the supervisor filtered by and the supervisor
    // to assign are independent values.
    linhaCodigo(f, p, "Supervisor", EditAplSupervisor, EditAplSupervisorDes, "EditAplSupervisor", kSupDes, kSupLista);
    linhaCodigo(f, p, "Empresa", EditAplEmpresa, EditAplEmpresaDes, "EditAplEmpresa", kEmpDes, kEmpLista);
    GrupoForcaVendas = simNaoNA(p, f, "RadioForcaVendas", "Usa força de vendas");
    GrupoRoteirizacao = simNaoNA(p, f, "RadioRoteirizacao", "Usa roteirização");
    GrupoBonifTroca = simNaoNA(p, f, "RadioBonifTroca", "Usa Bonif/Troca no Deb/Cred devolução");

    auto *debcred = new QGroupBox(QStringLiteral("Deb/Cred"), p);
    debcred->setObjectName(QStringLiteral("GroupDebCred"));
    auto *fd = new QFormLayout(debcred);
    // Built on the inner group and its own layout, so this question sits beside the date and the
    // limit that go with it.
    GrupoDebCred = simNaoNA(debcred, fd, "RadioDebCred", "Usa Deb/Cred");
    // A date edit always holds a date, so Alteracoes() passes one whatever the answer to "Usa
    // Deb/Cred" is.
    DataDefinicao = new QDateEdit(DataHoraServidor().date(), debcred);
    DataDefinicao->setObjectName(QStringLiteral("DateTimePickerDefinicao"));
    DataDefinicao->setCalendarPopup(true);
    DataDefinicao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fd->addRow(QStringLiteral("Dt.Definição"), DataDefinicao);
    EditLimiteEspecial = CriarEditRCA(debcred, QStringLiteral("EditLimiteEspecial"), 0, 120);
    TCompCtrl::Create(EditLimiteEspecial)->SomenteValorDecimal();
    fd->addRow(QStringLiteral("Limite Especial"), EditLimiteEspecial);
    f->addRow(debcred);

    // The callback captures this window, and the returned bar is kept because bbAplicarClick
    // passes it to aplicarComProgresso.
    ProgressBar1 = montarAplicacao(f, p, QStringLiteral("ProgressBar1"), [this] { bbAplicarClick(); });
}

// Copies the controls as they stand, texts untrimmed and unconverted, and touches neither the
// database nor the list. Interpreting the texts is left to SQLSelecaoAdmRCA.
TFiltroAdmRCA TFormAdmRCA::Filtro() const
{
    TFiltroAdmRCA f;
    f.supervisor = EditSupervisor->text();
    f.vendedor = EditVendedor->text();
    f.uf = EditUF->text();
    f.municipio = EditMunicipio->text();
    f.empresa = EditEmpresa->text();
    f.limite = EditLimite->text();
    f.usaDebCred = escolhaFiltro(ComboUsaDebCred);
    f.usaForcaVendas = escolhaFiltro(ComboUsaForcaVendas);
    f.usaRoteirizacao = escolhaFiltro(ComboUsaRoteirizacao);
    f.usaBonifTroca = escolhaFiltro(ComboUsaBonifTroca);
    f.qualquerData = CheckQualquerData->isChecked();
    f.de = DataDe->date();
    f.ate = DataAte->date();
    return f;
}

// Takes a snapshot of the apply tab without checking it; bbAplicarClick passes the result through
// ValidarAlteracoesAdmRCA before using it. The limit stays text at this point.
TAlteracoesAdmRCA TFormAdmRCA::Alteracoes() const
{
    TAlteracoesAdmRCA a;
    a.supervisor = EditAplSupervisor->text();
    a.empresa = EditAplEmpresa->text();
    a.usaForcaVendas = escolhaAlteracao(GrupoForcaVendas);
    a.usaRoteirizacao = escolhaAlteracao(GrupoRoteirizacao);
    a.usaBonifTroca = escolhaAlteracao(GrupoBonifTroca);
    a.usaDebCred = escolhaAlteracao(GrupoDebCred);
    a.dtDefinicao = DataDefinicao->date();
    a.limiteEspecial = EditLimiteEspecial->text();
    return a;
}

// Reads the rows by position, without moving the current record of the list. Each entry pairs the
// code with the debit/credit date as it was when the list was read.
QList<TRCAMarcado> TFormAdmRCA::Marcados() const
{
    QList<TRCAMarcado> r;
    const TCampo *cod = QueryRCA.localizarCampo(QStringLiteral("parcod"));
    const TCampo *data = QueryRCA.localizarCampo(QStringLiteral("rca_d_debcred"));
    // Without the code field no row can be identified, so the result is empty. A missing date
    // field is tolerated and gives null dates.
    if (!cod) return r;
    for (int i : LinhasMarcadas(QueryRCA, QStringLiteral("chk"))) {
        // A null QDate stands for both a missing field and an invalid value.
        const QVariant d = data ? QueryRCA.valorNaPosicao(i, *data) : QVariant();
        r.append({QueryRCA.valorNaPosicao(i, *cod).toInt(), d.isValid() ? d.toDate() : QDate()});
    }
    return r;
}

void TFormAdmRCA::tbSelecionarClick()
{
    ExecutarTratandoExcecao([this] {
        // If building the SQL or opening the list throws, the lines below do not run: the flag
        // keeps its former value and the user stays on the current tab.
        ReabrirLista(QueryRCA, SQLSelecaoAdmRCA(Filtro()));
        m_selecionado = true;
        GridCustomizado->DefinirColunaMarcacao(0);
        PageControl1->setCurrentWidget(TabRCAs);
    });
}

void TFormAdmRCA::bbAplicarClick()
{
    // The right to alter is tested before anything else, so a user without it is not asked to tick
    // rows first.
    if (!exigirDireito(TDireito::Alterar)) return;
    const QString nenhum = QStringLiteral("Selecione os RCAs para alteração.");
    // Two conditions, because the flag only tells that a selection once succeeded, while ativo()
    // tells that the list is open now.
    if (!m_selecionado || !QueryRCA.ativo()) {
        PageControl1->setCurrentWidget(TabRCAs);
        MostrarMensagem(nenhum, tmInformacao);
        return;
    }
    const QList<TRCAMarcado> marcados = Marcados();
    // An open list with no tick ends like a list that was not selected: the user is taken to it
    // and gets the same message.
    if (marcados.isEmpty()) {
        PageControl1->setCurrentWidget(TabRCAs);
        MostrarMensagem(nenhum, tmInformacao);
        return;
    }
    // Collected once, before the confirmation. The object that is validated is the one that is
    // applied, so later changes in the controls cannot slip in between.
    const TAlteracoesAdmRCA alteracoes = Alteracoes();
    // Validation runs as a callback inside the confirmation step; a false result ends the click
    // with nothing applied.
    if (!confirmarAplicacao([&] { ValidarAlteracoesAdmRCA(alteracoes); })) return;

    int alterados = 0;
    try {
        // The number of ticked rows is the total for the bar, and the progress function is passed
        // through to AplicarAlteracoesAdmRCA. The lambda returns the count of changed
        // representatives, which comes back as the result.
        alterados = aplicarComProgresso(ProgressBar1, int(marcados.size()), {DBGrid1, bbAplicar}, [&](const std::function<void(int)> &progresso) {
            return AplicarAlteracoesAdmRCA(this, marcados, alteracoes, progresso);
        });
    } catch (const std::exception &e) {
        // Shows the error and leaves, so the message with the number of changed representatives
        // appears only after a run without an exception.
        TFormBase::MostrarExcecao(this, e);
        return;
    }
    MostrarMensagem(QStringLiteral("Número de RCAs alterados: ") + QString::number(alterados), tmInformacao);
}
