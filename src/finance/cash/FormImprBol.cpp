#include "finance/cash/FormImprBol.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormImprBol::TFormImprBol(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImprBol"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Imprimir Boletos"));
    QBol.Q.nome = QStringLiteral("QBol");
    QBol.CampoMarca = QStringLiteral("chk");
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Boletos"), corpo());
    tbSelecionar = new QPushButton(QStringLiteral("Selecionar"), corpo());
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    tbListagem = new QPushButton(QStringLiteral("&Listagem"), corpo());
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    topo->addWidget(titulo, 1);
    for (QPushButton *b : {tbSelecionar, tbImprimir, tbListagem, tbSair}) topo->addWidget(b);
    tbImprimir->setEnabled(false);
    tbListagem->setEnabled(false);
    layout->addLayout(topo);

    EditCar = EditFiltro(QStringLiteral("EditCar"), corpo(), false, 80);
    Edit1 = EditFiltro(QStringLiteral("Edit1"), corpo(), true);
    Edit2 = EditFiltro(QStringLiteral("Edit2"), corpo(), true);
    Edit3 = EditFiltro(QStringLiteral("Edit3"), corpo(), true, 40);
    Edit4 = EditFiltro(QStringLiteral("Edit4"), corpo(), true, 60);
    RGEfet = new QComboBox(corpo());
    RGEfet->setObjectName(QStringLiteral("RGEfet"));
    RGEfet->addItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    EditNf = EditFiltro(QStringLiteral("EditNf"), corpo(), false, 90);
    EditValor = EditFiltro(QStringLiteral("EditValor"), corpo(), false, 90);
    EditTCCod = EditFiltro(QStringLiteral("EditTCCod"), corpo(), false, 50);
    EditTCCod->setMaxLength(3);
    EditTCDes = EditFiltro(QStringLiteral("EditTCDes"), corpo(), true);
    EditCli = EditFiltro(QStringLiteral("EditCli"), corpo(), false, 70);
    EditCliDes = EditFiltro(QStringLiteral("EditCliDes"), corpo(), true);
    CBDataAb = new QComboBox(corpo());
    CBDataAb->setObjectName(QStringLiteral("CBDataAb"));
    CBDataAb->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")});
    CBDataAb->setCurrentIndex(1);
    const QDate hoje = QDate::currentDate();
    Dti = DataFiltro(QStringLiteral("Dti"), corpo(), hoje);
    Dtf = DataFiltro(QStringLiteral("Dtf"), corpo(), hoje);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    CheckQData->setChecked(true);
    const auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), corpo()); };
    auto *filtro = new QGridLayout;
    filtro->addLayout(LinhaControles({rotulo("Código do Carregamento"), EditCar, rotulo("Data do Carregamento"), Edit1, rotulo("Valor"), Edit2,
                                      rotulo("Status"), Edit3, rotulo("Qtde. Pedidos"), Edit4}),
                      0, 0);
    filtro->addLayout(LinhaControles({rotulo("Efetivada"), RGEfet, rotulo("Nota Fiscal"), EditNf, rotulo("Valor"), EditValor, rotulo("Tipo Cob"),
                                      EditTCCod, EditTCDes}),
                      1, 0);
    filtro->addLayout(LinhaControles({rotulo("Cliente"), EditCli, EditCliDes, CBDataAb, Dti, Dtf, CheckQData}), 2, 0);
    layout->addLayout(filtro);
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);
    LabelQtde = new QLabel(corpo());
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    layout->addWidget(LabelQtde);
    VincularGrade(DBGrid1, new TFonteDados(&QBol.Q, this),
                  {{QStringLiteral("chk"), QStringLiteral("X"), 20}, {QStringLiteral("cprpgdvenc"), QStringLiteral("Dt. Venc.")},
                   {QStringLiteral("cprdlan"), QStringLiteral("Dt. Lanc.")}, {QStringLiteral("documento"), QStringLiteral("Num. Documento")},
                   {QStringLiteral("cprpgv"), QStringLiteral("Valor")}, {QStringLiteral("cprpgcprcod"), QStringLiteral("Conta")},
                   {QStringLiteral("cprpgcod"), QStringLiteral("Parcela")}, {QStringLiteral("parcod"), QStringLiteral("Cliente")},
                   {QStringLiteral("pardes"), QStringLiteral("Descrição"), 180}, {QStringLiteral("parcnpjcpf"), QStringLiteral("CNPJ - CPF")},
                   {QStringLiteral("cliruacob"), QStringLiteral("RUA"), 160}, {QStringLiteral("clibaicob"), QStringLiteral("Bairro")},
                   {QStringLiteral("clicepcob"), QStringLiteral("CEP")}, {QStringLiteral("mundes"), QStringLiteral("Município")},
                   {QStringLiteral("munufsigla"), QStringLiteral("UF")}, {QStringLiteral("tcban"), QStringLiteral("Banco")},
                   {QStringLiteral("parierg"), QStringLiteral("Inscrição")}, {QStringLiteral("nfpvcarcod"), QStringLiteral("Carregamento")},
                   {QStringLiteral("nfrcaparcod"), QStringLiteral("RCA")}});
    QBol.Q.aposAbrir = [](TDataSet &ds) {
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(c->nome() != QLatin1String("chk"));
        ds.campo(QStringLiteral("cprpgv")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    };
    VincularLookupCodigo(EditTCCod, nullptr, QStringLiteral("select tcdes from tc where tctdoc='BO' and tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where tctdoc='BO' and tcdes like :0 order by tcdes"), {EditTCDes});
    VincularLookupCodigo(EditCli, nullptr, QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod=:0"),
                         QStringLiteral("select parcod as Código, pardes as Razão, parfan as Fantasia, parcnpjcpf as CNPJCPF from par join cli on cliparcod = parcod"
                                        " where pardes like :0 order by pardes"),
                         {EditCliDes});
    VincularLookupCodigo(EditCar, nullptr,
                         QStringLiteral("select (select max(carsdhi) from cars where carscarcod = carcod and carscarempparcod = carempparcod and carscarsta = 'MT') as data,"
                                        " (select sum(pvvtatecar) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvtatecar > 0) as valor,"
                                        " carsta, (select count(*) from pv where pvcarcod = carcod and pvempparcod = carempparcod and pvvtatecar > 0) as qtde"
                                        " from car where carcod = :0 and carsta not in ('EX','AT','ET','AE','EF')"),
                         QStringLiteral("select carcod, carsta from car where cast(carcod as varchar(254)) like :0 and carsta not in ('EX','AT','ET','AE','EF')"
                                        " order by carcod desc"),
                         {Edit1, Edit2, Edit3, Edit4});

    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbListagem, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Listagem(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
        else BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    resize(1200, 620);
}

TFiltrosBoletos TFormImprBol::Filtros() const
{
    TFiltrosBoletos f;
    f.efetivados = RGEfet->currentIndex() == 1;
    f.carregamento = EditCar->text().trimmed().toInt();
    f.cobranca = EditTCCod->text().trimmed().toInt();
    f.cliente = EditCli->text().trimmed().toInt();
    f.notaFiscal = EditNf->text();
    f.valor = EditValor->text();
    f.qualquerData = CheckQData->isChecked();
    f.tipoData = CBDataAb->currentIndex();
    f.de = Dti->date();
    f.ate = Dtf->date();
    return f;
}

void TFormImprBol::Selecionar()
{
    const TFiltrosBoletos f = Filtros();
    Bancos.clear();
    const TFiltroSQL bancos = SQLBancosBoletos(f, EmpresaAtual);
    TDataSet qtc(bancos.sql);
    qtc.definirParametros(bancos.valores);
    qtc.abrir();
    for (qtc.primeiro(); !qtc.eof(); qtc.proximo())
        Bancos << qMakePair(qtc.campo(QStringLiteral("tcban")).inteiro(), qtc.campo(QStringLiteral("tcdes")).texto().trimmed());
    const TFiltroSQL boletos = SQLBoletos(f, EmpresaAtual);
    QBol.Selecionar(boletos.sql, boletos.valores, TFiltroSQL{}, QString());
    m_titulo = true;
    m_selecionado = true;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral("X"));
    QBol.Q.primeiro();
    const bool linhas = !QBol.Q.vazio();
    tbImprimir->setEnabled(linhas);
    tbListagem->setEnabled(linhas);
    LabelQtde->setText(QStringLiteral("Qtde: %1").arg(QBol.Q.quantidadeRegistros()));
}

void TFormImprBol::MarcarLinha()
{
    if (!QBol.Q.ativo() || QBol.Q.vazio()) return;
    ExecutarTratandoExcecao([this] { QBol.MarcarDesmarcar(); });
}

void TFormImprBol::MarcarTodas()
{
    if (!QBol.Q.ativo()) return;
    m_titulo = !m_titulo;
    ExecutarTratandoExcecao([this] { QBol.MarcarTodos(m_titulo); });
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
}

void TFormImprBol::Imprimir()
{
    const QString recusa = VerificarCarregamentoBoleto(EditCar->text().trimmed().toInt(), EmpresaAtual);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    if (!m_selecionado || !QBol.Q.ativo()) return;
    const QString porta = EscolherImpressora();
    if (porta.isEmpty()) return;
    EditCar->setEnabled(false);
    try {
        ImprimirBoletosBancos(QBol.Q, Bancos, porta, [](const QString &aviso) { MostrarMensagem(aviso, tmInformacao); });
    } catch (...) {
        EditCar->setEnabled(true);
        throw;
    }
    EditCar->setEnabled(true);
}

void TFormImprBol::Listagem()
{
    if (!QBol.Q.ativo() || QBol.Q.vazio()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    tbListagem->setEnabled(false);
    try {
        ImprimirRAV(QStringLiteral("ListBol.RAV"), {QStringLiteral("Qtde"), QStringLiteral("Filtro")},
                    {QString::number(QBol.Q.quantidadeRegistros()), QString()});
    } catch (...) {
        tbListagem->setEnabled(true);
        throw;
    }
    tbListagem->setEnabled(true);
}
