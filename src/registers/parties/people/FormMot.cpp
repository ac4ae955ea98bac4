#include "registers/parties/people/FormMot.h"

#include "framework/db/AcessoServidor.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "registers/parties/party/ImpressaoRelacao.h"
#include "registers/parties/people/RelacaoMotoristas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

TDefinicaoPapel DefinicaoMotorista()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("mot"), QStringLiteral("motparcod"), QStringLiteral("o Motorista"), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formmot");
    d.nomeJanela = QStringLiteral("FormMot");
    d.legenda = QStringLiteral("Manutenção de Motoristas");
    d.titulo = QStringLiteral("MANUTENÇÃO DE MOTORISTAS [v26.08.25.01]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf")};
    d.campoCategoria = QStringLiteral("motcrcod");
    d.camposPapel = {
        {QStringLiteral("motcnhcat"), QStringLiteral("Categoria CNH"), QStringLiteral("DBEditCNHCat"), 2, TTipoCampoPapel::Texto},
        {QStringLiteral("motcnhreg"), QStringLiteral("Registro CNH"), QStringLiteral("DBEditCNHReg"), 30, TTipoCampoPapel::Texto},
        {QStringLiteral("motcnhemissao"), QStringLiteral("CNH Emissão"), QStringLiteral("DBEditCNHEmissao"), 0, TTipoCampoPapel::Data},
        {QStringLiteral("motcnhvalidade"), QStringLiteral("CNH Validade"), QStringLiteral("DBEditCNHValidade"), 0, TTipoCampoPapel::Data},
        {QStringLiteral("motbloqauto"), QStringLiteral("Bloqueio Automático"), QStringLiteral("DBCheckBloqAuto"), 0, TTipoCampoPapel::Marcacao},
    };
    d.recusas = {{QStringLiteral("select nfmotparcod from nf where nfmotparcod = :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!")}};
    d.sqlBusca = QStringLiteral("select motparcod,pardes as Descrição,parcnpjcpf as CPF, cast(parsit as varchar(1)) as Status from mot,par "
                                "where (motparcod=parcod) and (pardes like :0) order by pardes");
    d.tituloListagem = QStringLiteral("Motoristas");
    d.sqlListagem = QStringLiteral("select motparcod,pardes as Descrição from mot,par where motparcod=parcod order by pardes");
    return d;
}

TFormMot::TFormMot(QWidget *pai) : TFormPapel(DefinicaoMotorista(), pai)
{
    DBCheckBloqAuto = qobject_cast<QCheckBox *>(controlePapel(QStringLiteral("DBCheckBloqAuto")));

    // the register and the list side by side in two pages
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Cadastro"));
    layoutCorpo()->addWidget(PageControl, 1);

    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabRelacao"));
    auto *v = new QVBoxLayout(pagina);
    auto *filtros = new QHBoxLayout;
    ComboSituacaoRelacao = new QComboBox(pagina);
    ComboSituacaoRelacao->setObjectName(QStringLiteral("ComboSituacaoRelacao"));
    ComboSituacaoRelacao->addItems({QStringLiteral("Todos "), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    EditCategoriaRelacao = new QLineEdit(pagina);
    EditCategoriaRelacao->setObjectName(QStringLiteral("EditCategoriaRelacao"));
    EditCategoriaRelacao->setMaximumWidth(80);
    TCompCtrl::Create(EditCategoriaRelacao)->SomenteNumeros();
    bbCategoriaRelacao = new QToolButton(pagina);
    bbCategoriaRelacao->setObjectName(QStringLiteral("bbCategoriaRelacao"));
    bbCategoriaRelacao->setText(QStringLiteral("..."));
    EditCategoriaRelacaoDes = new QLineEdit(pagina);
    EditCategoriaRelacaoDes->setObjectName(QStringLiteral("EditCategoriaRelacaoDes"));
    EditCategoriaRelacaoDes->setReadOnly(true);
    EditCategoriaRelacaoDes->setFocusPolicy(Qt::NoFocus);
    VincularLookupCodigo(EditCategoriaRelacao, bbCategoriaRelacao, QStringLiteral("select crdes from cr where crcod=:0"),
                         QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes"), {EditCategoriaRelacaoDes});
    btSelecionar = new QPushButton(QStringLiteral("Selecionar"), pagina);
    btSelecionar->setObjectName(QStringLiteral("btSelecionar"));
    btExportar = new QPushButton(QStringLiteral("Exportar"), pagina);
    btExportar->setObjectName(QStringLiteral("btExportar"));
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), pagina);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    filtros->addWidget(new QLabel(QStringLiteral("Situação"), pagina));
    filtros->addWidget(ComboSituacaoRelacao);
    filtros->addWidget(new QLabel(QStringLiteral("Categoria"), pagina));
    filtros->addWidget(EditCategoriaRelacao);
    filtros->addWidget(bbCategoriaRelacao);
    filtros->addWidget(EditCategoriaRelacaoDes, 1);
    filtros->addWidget(btSelecionar);
    filtros->addWidget(btExportar);
    filtros->addWidget(btImprimir);
    v->addLayout(filtros);
    GridRelacao = new QTableView(pagina);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    v->addWidget(GridRelacao, 1);
    LabelQtde = new QLabel(pagina);
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    v->addWidget(LabelQtde);
    PageControl->addTab(pagina, QStringLiteral("Relação"));

    QRelacao.nome = QStringLiteral("QueryRelacao");
    QRelacao.definirCampo(QStringLiteral("motparcod")).definirRotulo(QStringLiteral("Código"));
    QRelacao.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Nome"));
    QRelacao.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(QStringLiteral("CPF"));
    QRelacao.definirCampo(QStringLiteral("parcel")).definirRotulo(QStringLiteral("Celular"));
    QRelacao.definirCampo(QStringLiteral("motcrcod")).definirRotulo(QStringLiteral("Cat."));
    QRelacao.definirCampo(QStringLiteral("crdes")).definirRotulo(QStringLiteral("Categoria"));
    QRelacao.definirCampo(QStringLiteral("motcnhcat")).definirRotulo(QStringLiteral("CNH"));
    VincularGrade(GridRelacao, &DsRelacao);

    connect(btSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });
    connect(btExportar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Exportar(); }); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Imprimir(); }); });
}

TFormMot::~TFormMot() { QRelacao.fechar(); }

void TFormMot::HabilitarEdicao(bool editando)
{
    TFormPapel::HabilitarEdicao(editando);
    // only a user who may release drivers with pending settlements changes the block
    if (DBCheckBloqAuto) DBCheckBloqAuto->setEnabled(editando && ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente());
}

void TFormMot::tbBuscarClick()
{
    ExecutarGravacao([this] {
        PesquisarReabrirDestacando(Definicao().sqlBusca, FonteDados, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
                                   DM->QPar.localizarCampo(QStringLiteral("pardes")));
    });
}

void TFormMot::Selecionar()
{
    TFiltroMotoristas filtro;
    filtro.situacao = static_cast<TSituacaoMotoristas>(std::max(0, ComboSituacaoRelacao->currentIndex()));
    filtro.categoria = EditCategoriaRelacao->text().trimmed().toInt();
    AbrirConsultaRelacao(QRelacao, ConsultaRelacaoMotoristas(filtro));
    LabelQtde->setText(QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

void TFormMot::Exportar()
{
    if (!QRelacao.ativo()) Selecionar();
    TFonteDataSet fonte(QRelacao);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Relacao_de_Motoristas")));
}

QTextDocument *TFormMot::DocumentoImpressao()
{
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    return DocumentoRelacao(QStringLiteral("Relação de Motoristas"), {TextoDataRelacao(municipio, DataHoraServidor().date())}, QRelacao,
                            QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

void TFormMot::Imprimir()
{
    std::unique_ptr<QTextDocument> documento(DocumentoImpressao());
    if (!documento) return;
    VisualizarDocumento(documento.get(), QStringLiteral("Relação de Motoristas"), this);
}
