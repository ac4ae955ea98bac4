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

const QString kSupDes = QStringLiteral("select pardes from supervisor join par on supparcod=parcod and parsit='A' where parcod=:0");
const QString kSupLista =
    QStringLiteral("select parcod,pardes from supervisor join par on supparcod=parcod and parsit='A' where pardes like :0 order by pardes");
const QString kEmpDes = QStringLiteral("select pardes from emp join par on empparcod=parcod and parsit='A' where parcod=:0");
const QString kEmpLista =
    QStringLiteral("select parcod,pardes from emp join par on empparcod=parcod and parsit='A' where pardes like :0 order by pardes");

QComboBox *todosSimNao(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems({QStringLiteral("Todos"), QStringLiteral("Sim"), QStringLiteral("Não")});
    return c;
}

// A form row with a code, its list button and its description.
void linhaCodigo(QFormLayout *f, QWidget *p, const char *rotulo, QLineEdit *&codigo, QLineEdit *&descricao, const char *nome,
                 const QString &sqlDescricao, const QString &sqlLista)
{
    const TCodigoLookupRCA c = CriarCodigoLookupRCA(p, QString::fromLatin1(nome), sqlDescricao, sqlLista);
    codigo = c.codigo;
    descricao = c.descricao;
    f->addRow(QString::fromUtf8(rotulo), c.linha());
}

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
    for (const char *t : {"Sim", "Não", "N/A"}) {
        auto *r = new QRadioButton(QString::fromUtf8(t), caixa);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(id));
        grupo->addButton(r, id++);
        l->addWidget(r);
    }
    f->addRow(caixa);
    return grupo;
}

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

TFormAdmRCA::TFormAdmRCA(QWidget *pai) : TFormBase(pai), DSRCA(&QueryRCA)
{
    setObjectName(QStringLiteral("FormAdmRCA"));
    setWindowTitle(QStringLiteral("Administração de RCA"));
    QueryRCA.nome = QStringLiteral("QueryRCA");
    DSRCA.definirAutoEdicao(false);
    QueryRCA.definirCampo(QStringLiteral("parcod")).definirFormatoExibicao(QStringLiteral("00000000"));
    QueryRCA.definirCampo(QStringLiteral("rcadclimite")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QueryRCA.definirCampo(QStringLiteral("rca_d_debcred")).definirFormatoExibicao(QStringLiteral("dd/mm/yyyy"));

    auto *layout = new QVBoxLayout(corpo());
    ToolBar1 = CriarBarraCadastro(this, {{"tbSelecionar", "Selecionar", "Seleciona os RCAs do filtro"},
                                         {"tbExportar", "Exportar", nullptr},
                                         {"tbImprimir", "&Imprimir", nullptr},
                                         SeparadorBarra,
                                         BotaoAjuda,
                                         SeparadorBarra,
                                         BotaoSair});
    layout->addWidget(ToolBar1);
    BotaoBarra(this, QStringLiteral("tbExportar"))->setEnabled(false);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(false);
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    LigarBotoesBarra<TFormAdmRCA>(this, {{"tbSelecionar", &TFormAdmRCA::tbSelecionarClick}});
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);

    auto *titulo = new QLabel(QStringLiteral("ADMINISTRAÇÃO DE RCAS [v23.07.31.1]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    TabFiltro = new QWidget(PageControl1);
    TabRCAs = new QWidget(PageControl1);
    TabAplicar = new QWidget(PageControl1);
    PageControl1->addTab(TabFiltro, QStringLiteral("Filtro"));
    PageControl1->addTab(TabRCAs, QStringLiteral("RCAs"));
    PageControl1->addTab(TabAplicar, QStringLiteral("Aplicar"));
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
    EditUF = CriarEditRCA(p, QStringLiteral("EditUF"), 2, 40);
    TCompCtrl::Create(EditUF)->MaiusculasSemAcento();
    f->addRow(QStringLiteral("UF"), EditUF);

    // the municipalities of the typed state only (a state is two letters, checked before it
    // enters the statement)
    EditMunicipio = CriarEditRCA(p, QStringLiteral("EditMunicipio"), 0, 90);
    EditMunicipioDes = CriarDescricaoRCA(p, QStringLiteral("EditMunicipioDes"));
    QToolButton *bbMun = CriarBotaoListaRCA(p, QStringLiteral("bbMunicipio"));
    TCompCtrl::Create(EditMunicipio)->SomenteNumeros();
    QPointer<QLineEdit> uf(EditUF);
    TCriadorLookup::Create(EditMunicipio, {EditMunicipioDes}, bbMun, [uf](QWidget *, int tipo, QString &sql) {
        static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
        const QString sigla = uf ? uf->text().trimmed().toUpper() : QString();
        const QString condicao = duasLetras.match(sigla).hasMatch() ? QStringLiteral(" and munufsigla='") + sigla + u'\'' : QString();
        if (tipo == slDescricao) sql = QStringLiteral("select mundes from mun where muncod=:0") + condicao;
        else if (tipo == slLista) sql = QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0") + condicao + QStringLiteral(" order by mundes;");
    });
    f->addRow(QStringLiteral("Município"), LinhaControlesRCA({EditMunicipio, bbMun, EditMunicipioDes}));
    linhaCodigo(f, p, "Empresa", EditEmpresa, EditEmpresaDes, "EditEmpresa", kEmpDes, kEmpLista);
    EditLimite = CriarEditRCA(p, QStringLiteral("EditLimite"), 0, 90);
    EditLimite->setText(QStringLiteral("1000"));
    TCompCtrl::Create(EditLimite)->SomenteNumeros();
    f->addRow(QStringLiteral("Limitar Número de Registros"), EditLimite);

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
    auto *l = new QVBoxLayout(p);
    DBGrid1 = new QTableView(p);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1);
    VincularGrade(DBGrid1, &DSRCA,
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
    DBGrid1->setItemDelegate(new TPintorGrade(DBGrid1));
    GridCustomizado = new TGridCustomizado(DBGrid1);
}

void TFormAdmRCA::montarAplicar(QWidget *p)
{
    auto *f = new QFormLayout(p);
    linhaCodigo(f, p, "Supervisor", EditAplSupervisor, EditAplSupervisorDes, "EditAplSupervisor", kSupDes, kSupLista);
    linhaCodigo(f, p, "Empresa", EditAplEmpresa, EditAplEmpresaDes, "EditAplEmpresa", kEmpDes, kEmpLista);
    GrupoForcaVendas = simNaoNA(p, f, "RadioForcaVendas", "Usa força de vendas");
    GrupoRoteirizacao = simNaoNA(p, f, "RadioRoteirizacao", "Usa roteirização");
    GrupoBonifTroca = simNaoNA(p, f, "RadioBonifTroca", "Usa Bonif/Troca no Deb/Cred devolução");

    auto *debcred = new QGroupBox(QStringLiteral("Deb/Cred"), p);
    debcred->setObjectName(QStringLiteral("GroupDebCred"));
    auto *fd = new QFormLayout(debcred);
    GrupoDebCred = simNaoNA(debcred, fd, "RadioDebCred", "Usa Deb/Cred");
    DataDefinicao = new QDateEdit(DataHoraServidor().date(), debcred);
    DataDefinicao->setObjectName(QStringLiteral("DateTimePickerDefinicao"));
    DataDefinicao->setCalendarPopup(true);
    DataDefinicao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fd->addRow(QStringLiteral("Dt.Definição"), DataDefinicao);
    EditLimiteEspecial = CriarEditRCA(debcred, QStringLiteral("EditLimiteEspecial"), 0, 120);
    TCompCtrl::Create(EditLimiteEspecial)->SomenteValorDecimal();
    fd->addRow(QStringLiteral("Limite Especial"), EditLimiteEspecial);
    f->addRow(debcred);

    ProgressBar1 = new QProgressBar(p);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    f->addRow(ProgressBar1);
    bbAplicar = new QPushButton(QStringLiteral("&Aplicar"), p);
    bbAplicar->setObjectName(QStringLiteral("bbAplicar"));
    // applies the typed changes to every marked row
    protegerAcao(bbAplicar, TDireito::Alterar);
    f->addRow(bbAplicar);
    connect(bbAplicar, &QPushButton::clicked, this, [this] { bbAplicarClick(); });
}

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

QList<TRCAMarcado> TFormAdmRCA::Marcados() const
{
    QList<TRCAMarcado> r;
    if (!QueryRCA.ativo()) return r;
    const TCampo *chk = QueryRCA.localizarCampo(QStringLiteral("chk"));
    const TCampo *cod = QueryRCA.localizarCampo(QStringLiteral("parcod"));
    const TCampo *data = QueryRCA.localizarCampo(QStringLiteral("rca_d_debcred"));
    if (!chk || !cod) return r;
    for (int i = 0; i < QueryRCA.quantidadeRegistros(); ++i) {
        if (QueryRCA.valorNaPosicao(i, *chk).toString().trimmed() != QLatin1String("X")) continue;
        const QVariant d = data ? QueryRCA.valorNaPosicao(i, *data) : QVariant();
        r.append({QueryRCA.valorNaPosicao(i, *cod).toInt(), d.isValid() ? d.toDate() : QDate()});
    }
    return r;
}

void TFormAdmRCA::tbSelecionarClick()
{
    ExecutarTratandoExcecao([this] {
        const TFiltroSQL sql = SQLSelecaoAdmRCA(Filtro());
        QueryRCA.fechar();
        QueryRCA.definirSQL(sql.sql);
        QueryRCA.definirParametros(sql.valores);
        QueryRCA.abrir();
        m_selecionado = true;
        GridCustomizado->DefinirColunaMarcacao(0);
        PageControl1->setCurrentWidget(TabRCAs);
    });
}

void TFormAdmRCA::bbAplicarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const QString nenhum = QStringLiteral("Selecione os RCAs para alteração.");
    if (!m_selecionado || !QueryRCA.ativo()) {
        PageControl1->setCurrentWidget(TabRCAs);
        MostrarMensagem(nenhum, tmInformacao);
        return;
    }
    const QList<TRCAMarcado> marcados = Marcados();
    if (marcados.isEmpty()) {
        PageControl1->setCurrentWidget(TabRCAs);
        MostrarMensagem(nenhum, tmInformacao);
        return;
    }
    const TAlteracoesAdmRCA alteracoes = Alteracoes();
    try {
        ValidarAlteracoesAdmRCA(alteracoes);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != mrYes) return;

    ProgressBar1->setRange(0, int(marcados.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    DBGrid1->setEnabled(false);
    bbAplicar->setEnabled(false);
    int alterados = 0;
    bool ok = false;
    try {
        alterados = AplicarAlteracoesAdmRCA(this, marcados, alteracoes, [this](int feitos) { ProgressBar1->setValue(feitos); });
        ok = true;
    } catch (const std::exception &e) {
        ProgressBar1->setVisible(false);
        DBGrid1->setEnabled(true);
        bbAplicar->setEnabled(true);
        TFormBase::MostrarExcecao(this, e);
    }
    if (!ok) return;
    ProgressBar1->setVisible(false);
    DBGrid1->setEnabled(true);
    bbAplicar->setEnabled(true);
    MostrarMensagem(QStringLiteral("Número de RCAs alterados: ") + QString::number(alterados), tmInformacao);
}

void TFormAdmRCA::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
    PageControl1->setCurrentWidget(TabFiltro);
}

void TFormAdmRCA::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaForm(this, &QueryRCA)) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

void TFormAdmRCA::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_F1) {
        TratarTeclasForm(&DSRCA, tecla, TopicoAjuda, this, PageControl1);
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
