#include "logistics/fleet/FormConferente.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "logistics/fleet/RelacaoConferentes.h"
#include "registers/parties/party/CodigoCadastrado.h"
#include "registers/parties/party/ImpressaoRelacao.h"
#include "registers/parties/people/RelacaoMotoristas.h"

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

namespace {
const QString kDescricaoPais = QStringLiteral("select paisdes from pais where paiscod = :0");
const QString kListaPais = QStringLiteral("select paiscod, paisdes from pais where paisdes like :0 order by paisdes");
constexpr int kBrasil = 1058;
} // namespace

TDefinicaoPapel DefinicaoConferente()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("conferente"), QStringLiteral("conferenteparcod"), QStringLiteral("o Conferente"), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formconferente");
    d.nomeJanela = QStringLiteral("FormConferente");
    d.legenda = QStringLiteral("Conferência");
    d.titulo = QStringLiteral("CONFERÊNCIA [v15.11.19.01]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf"), QStringLiteral("parpaiscod")};
    d.campoCategoria = QStringLiteral("conferentecrcod");
    d.sqlBusca = QStringLiteral("select conferenteparcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from conferente "
                                "join par on parcod = conferenteparcod where pardes like :0 order by pardes");
    d.tituloListagem = QStringLiteral("Conferentes");
    d.sqlListagem = QStringLiteral("select parcod, pardes as \"Descrição\" from conferente join par on parcod = conferenteparcod order by pardes");
    return d;
}

TDMConferente::TDMConferente(QObject *dono) : TDMPapel(dono, DefinicaoConferente())
{
    QPapel.definirCampo(QStringLiteral("conferentecrcod")).definirRotulo(QStringLiteral("Categoria")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parpaiscod")).definirRotulo(QStringLiteral("País"));
}

void TDMConferente::NovoParceiro(TDataSet &par)
{
    TDMPapel::NovoParceiro(par);
    par.campo(QStringLiteral("parpaiscod")).definirValor(kBrasil);
}

void TDMConferente::ValidarParceiro(TDataSet &par, bool inclusao)
{
    TDMPapel::ValidarParceiro(par, inclusao);
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parpaiscod")), QStringLiteral("select paiscod from pais where paiscod = :0"));
}

TFormConferente::TFormConferente(QWidget *pai) : TFormPapel(DefinicaoConferente(), pai)
{
    bbPais = Painel->criarBotaoLista(QStringLiteral("bbPais"), QStringLiteral("Listagem de Países"));
    EditPaisDes = Painel->criarDescricao(QStringLiteral("EditPaisDes"));
    DBEditParPaisCod = Painel->adicionarCampo(QStringLiteral("DBEditParPaisCod"), QStringLiteral("País"), QStringLiteral("parpaiscod"), 9,
                                              {bbPais, EditPaisDes});
    TCompCtrl::Create(DBEditParPaisCod)->SomenteNumeros();
    VincularLookupCodigo(DBEditParPaisCod, bbPais, kDescricaoPais, kListaPais, {EditPaisDes});
    if (DBEditParEmail) {
        connect(DBEditParEmail, &QLineEdit::textEdited, DBEditParEmail, [e = DBEditParEmail](const QString &t) {
            if (t == t.toLower()) return;
            const int pos = e->cursorPosition();
            e->setText(t.toLower());
            e->setCursorPosition(pos);
        });
    }

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Conferente"));
    layoutCorpo()->addWidget(PageControl, 1);

    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabRelacao"));
    auto *v = new QVBoxLayout(pagina);
    auto *filtros = new QHBoxLayout;
    ComboSituacaoRelacao = new QComboBox(pagina);
    ComboSituacaoRelacao->setObjectName(QStringLiteral("ComboSituacaoRelacao"));
    ComboSituacaoRelacao->addItems({QStringLiteral("Todos "), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    ComboSituacaoRelacao->setProperty("manterAoLimpar", true);
    EditCategoriaRelacao = new QLineEdit(pagina);
    EditCategoriaRelacao->setObjectName(QStringLiteral("EditCategoriaRelacao"));
    EditCategoriaRelacao->setMaximumWidth(80);
    EditCategoriaRelacao->setProperty("manterAoLimpar", true);
    TCompCtrl::Create(EditCategoriaRelacao)->SomenteNumeros();
    bbCategoriaRelacao = new QToolButton(pagina);
    bbCategoriaRelacao->setObjectName(QStringLiteral("bbCategoriaRelacao"));
    bbCategoriaRelacao->setText(QStringLiteral("..."));
    EditCategoriaRelacaoDes = new QLineEdit(pagina);
    EditCategoriaRelacaoDes->setObjectName(QStringLiteral("EditCategoriaRelacaoDes"));
    EditCategoriaRelacaoDes->setReadOnly(true);
    EditCategoriaRelacaoDes->setFocusPolicy(Qt::NoFocus);
    EditCategoriaRelacaoDes->setProperty("manterAoLimpar", true);
    VincularLookupCodigo(EditCategoriaRelacao, bbCategoriaRelacao, QStringLiteral("select crdes from cr where crcod=:0"),
                         QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes"), {EditCategoriaRelacaoDes});
    btSelecionar = new QPushButton(QStringLiteral("&Selecionar"), pagina);
    btSelecionar->setObjectName(QStringLiteral("btSelecionar"));
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), pagina);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btExportar = new QPushButton(QStringLiteral("Exportar"), pagina);
    btExportar->setObjectName(QStringLiteral("btExportar"));
    filtros->addWidget(new QLabel(QStringLiteral("Situação"), pagina));
    filtros->addWidget(ComboSituacaoRelacao);
    filtros->addWidget(new QLabel(QStringLiteral("Categoria"), pagina));
    filtros->addWidget(EditCategoriaRelacao);
    filtros->addWidget(bbCategoriaRelacao);
    filtros->addWidget(EditCategoriaRelacaoDes, 1);
    filtros->addWidget(btSelecionar);
    filtros->addWidget(btImprimir);
    filtros->addWidget(btExportar);
    v->addLayout(filtros);
    GridRelacao = new QTableView(pagina);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    GridRelacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridRelacao, 1);
    LabelQtde = new QLabel(pagina);
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    v->addWidget(LabelQtde);
    PageControl->addTab(pagina, QStringLiteral("Relação"));

    QRelacao.nome = QStringLiteral("QueryRelacao");
    QRelacao.definirCampo(QStringLiteral("parcod")).definirRotulo(QStringLiteral("Código"));
    QRelacao.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Nome"));
    QRelacao.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(QStringLiteral("CPF"));
    QRelacao.definirCampo(QStringLiteral("parcel")).definirRotulo(QStringLiteral("Celular"));
    QRelacao.definirCampo(QStringLiteral("crcod")).definirRotulo(QStringLiteral("Cat."));
    QRelacao.definirCampo(QStringLiteral("crdes")).definirRotulo(QStringLiteral("Categoria"));
    VincularGrade(GridRelacao, &DsRelacao);

    connect(btSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Imprimir(); }); });
    connect(btExportar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Exportar(); }); });
}

TFormConferente::~TFormConferente() { QRelacao.fechar(); }

TDataModuleParceiro *TFormConferente::CriarModulo()
{
    auto *dm = new TDMConferente(this);
    DM = dm;
    return dm;
}

void TFormConferente::CarregarDescricoes()
{
    TFormPapel::CarregarDescricoes();
    const QVariant pais = DM && DM->QPar.ativo() && !DM->QPar.vazio() ? DM->QPar.campo(QStringLiteral("parpaiscod")).valor() : QVariant();
    ::CarregarDescricoes(kDescricaoPais, pais, {EditPaisDes});
}

void TFormConferente::HabilitarEdicao(bool editando)
{
    TFormPapel::HabilitarEdicao(editando);
    bbPais->setEnabled(editando);
}

void TFormConferente::Selecionar()
{
    TFiltroConferentes filtro;
    filtro.situacao = static_cast<TSituacaoConferentes>(std::max(0, ComboSituacaoRelacao->currentIndex()));
    filtro.categoria = EditCategoriaRelacao->text().trimmed().toInt();
    AbrirConsultaRelacao(QRelacao, ConsultaRelacaoConferentes(filtro));
    LabelQtde->setText(QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

QTextDocument *TFormConferente::DocumentoImpressao()
{
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    return DocumentoRelacao(QStringLiteral("Relação de Conferentes"), {TextoDataRelacao(municipio, DataHoraServidor().date())}, QRelacao,
                            QStringLiteral("Qtde Total: %1").arg(QRelacao.quantidadeRegistros()));
}

void TFormConferente::Imprimir()
{
    std::unique_ptr<QTextDocument> documento(DocumentoImpressao());
    if (!documento) return;
    VisualizarDocumento(documento.get(), QStringLiteral("Relação de Conferentes"), this);
}

void TFormConferente::Exportar()
{
    if (!QRelacao.ativo()) Selecionar();
    TFonteDataSet fonte(QRelacao);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Relacao_de_conferentes ")));
}
