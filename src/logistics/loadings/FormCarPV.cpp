#include "logistics/loadings/FormCarPV.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ModeloMotorista.h"
#include "logistics/loadings/NumeracaoCarregamento.h"
#include "sales/orders/FormExc.h"
#include "shell/ModeloConfig.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kMarcaPedidoPV = QStringLiteral("X");

QTableWidget *gradeCarregamentoPV(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

QString dinheiroPV(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
} // namespace

TFormCarPV::TFormCarPV(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormCarPV"));
    setWindowTitle(QStringLiteral("CARREGAMENTO POR PEDIDO [v18.09.26.1]"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoGravar, BotaoExcluir, {"tbImprimir", "Impr.Mapa", "Imprime o mapa de separação"}, BotaoSair}));
    auto *f = new QFormLayout;
    EditVeiculo = new QLineEdit(this);
    EditVeiculo->setObjectName(QStringLiteral("EditVeiculo"));
    EditMotorista = new QLineEdit(this);
    EditMotorista->setObjectName(QStringLiteral("EditMotorista"));
    EditConferente = new QLineEdit(this);
    EditConferente->setObjectName(QStringLiteral("EditConferente"));
    EditObs = new QLineEdit(this);
    EditObs->setObjectName(QStringLiteral("EditObs"));
    f->addRow(QStringLiteral("Veículo"), EditVeiculo);
    f->addRow(QStringLiteral("Motorista"), EditMotorista);
    f->addRow(QStringLiteral("Conferente"), EditConferente);
    f->addRow(QStringLiteral("Obs"), EditObs);
    v->addLayout(f);
    LabelTotais = new QLabel(this);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    v->addWidget(LabelTotais);
    DBGridNF = gradeCarregamentoPV(this, "DBGridNF", {QString(), QStringLiteral("Empresa"), QStringLiteral("Opnf"), QStringLiteral("Pedido"),
                                                      QStringLiteral("Dt.Lan"), QStringLiteral("Sta"), QStringLiteral("Cód.Cli"),
                                                      QStringLiteral("Cliente"), QStringLiteral("Cód.Ven"), QStringLiteral("Vendedor"),
                                                      QStringLiteral("Vl.Total")});
    DBGridNF->installEventFilter(this);
    v->addWidget(DBGridNF, 2);
    v->addWidget(new QLabel(QStringLiteral("Pedidos Bloqueados"), this));
    DBGridPedidosBloq = gradeCarregamentoPV(this, "DBGridPedidosBloq",
                                            {QStringLiteral("Código"), QStringLiteral("Dt.Lan"), QStringLiteral("Cód.Cli"), QStringLiteral("Cliente"),
                                             QStringLiteral("Vl.Total"), QStringLiteral("Pl.Pg"), QStringLiteral("OP"), QStringLiteral("Proposta"),
                                             QStringLiteral("Cód.Ven"), QStringLiteral("Vendedor")});
    v->addWidget(DBGridPedidosBloq, 1);
    resize(1000, 680);

    LigarBotoesBarra(this, {{"tbNovo", &TFormCarPV::tbNovoClick}, {"tbGravar", &TFormCarPV::tbGravarClick},
                            {"tbExcluir", &TFormCarPV::tbExcluirClick}, {"tbImprimir", &TFormCarPV::tbImprimirClick}});
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(DBGridNF, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    connect(DBGridNF->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodos();
    });
    connect(EditMotorista, &QLineEdit::editingFinished, this, [this] {
        const QString motivo = ValidarMotoristaCarregamento(EditMotorista->text().trimmed().toInt(), ModeloConfig::BloqueioMotoristaEfetivacaoPendente(), false);
        if (motivo.isEmpty()) return;
        EditMotorista->clear();
        MostrarMensagem(motivo, tmAdvertencia);
    });
    atualizarTotais();
}

bool TFormCarPV::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGridNF && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        AlternarMarca(DBGridNF->currentRow());
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFormCarPV::tbNovoClick()
{
    m_inserindo = true;
    m_carcod = 0;
    EditObs->setText(QStringLiteral("Carregamento por Pedido"));
    abrirPedidos(0);
}

void TFormCarPV::AbrirCarregamento(int carcod)
{
    m_inserindo = false;
    m_carcod = carcod;
    abrirPedidos(carcod);
}

void TFormCarPV::abrirPedidos(int carcod)
{
    m_totais = {};
    m_pedidos = PedidosCarregamentoPV(EmpresaAtual, carcod, false);
    DBGridNF->setRowCount(0);
    DBGridNF->horizontalHeaderItem(0)->setText(QString());
    for (const TPedidoCarregamentoPV &p : m_pedidos) {
        const int l = DBGridNF->rowCount();
        DBGridNF->insertRow(l);
        const QStringList textos{QString(), QString::number(p.empresa), p.opnf, QString::number(p.pvcod),
                                 p.cadastro.toString(QStringLiteral("dd/MM/yyyy hh:mm")), p.status, QString::number(p.cliente), p.clides,
                                 QString::number(p.vendedor), p.vendes, dinheiroPV(p.valor)};
        for (int c = 0; c < textos.size(); ++c) DBGridNF->setItem(l, c, new QTableWidgetItem(textos[c]));
    }
    const QList<TPedidoCarregamentoPV> bloqueados = PedidosCarregamentoPV(EmpresaAtual, carcod, true);
    DBGridPedidosBloq->setRowCount(0);
    for (const TPedidoCarregamentoPV &p : bloqueados) {
        const int l = DBGridPedidosBloq->rowCount();
        DBGridPedidosBloq->insertRow(l);
        const QStringList textos{QString::number(p.pvcod), p.cadastro.toString(QStringLiteral("dd/MM/yyyy")), QString::number(p.cliente), p.clides,
                                 dinheiroPV(p.valor), p.plpgdes, QString::number(p.op), p.proposta, QString::number(p.vendedor), p.vendes};
        for (int c = 0; c < textos.size(); ++c) DBGridPedidosBloq->setItem(l, c, new QTableWidgetItem(textos[c]));
    }
    if (carcod > 0) {
        for (const TPedidoCarregamentoPV &p : m_pedidos) m_totais.somar({1, p.entrega, p.valor, p.peso, p.volume});
    }
    atualizarTotais();
}

void TFormCarPV::definirMarca(int linha, bool marcar)
{
    QTableWidgetItem *item = DBGridNF->item(linha, 0);
    if (!item || (item->text() == kMarcaPedidoPV) == marcar) return;
    const TPedidoCarregamentoPV &p = m_pedidos[linha];
    m_totais.somar({1, p.entrega, p.valor, p.peso, p.volume}, marcar ? 1 : -1);
    item->setText(marcar ? kMarcaPedidoPV : QString());
}

void TFormCarPV::AlternarMarca(int linha)
{
    if (!m_inserindo || linha < 0 || linha >= DBGridNF->rowCount()) return;
    definirMarca(linha, DBGridNF->item(linha, 0)->text() != kMarcaPedidoPV);
    atualizarTotais();
}

void TFormCarPV::MarcarTodos()
{
    if (!m_inserindo) return;
    QTableWidgetItem *titulo = DBGridNF->horizontalHeaderItem(0);
    const bool marcar = titulo->text() != kMarcaPedidoPV;
    titulo->setText(marcar ? kMarcaPedidoPV : QString());
    for (int l = 0; l < DBGridNF->rowCount(); ++l) definirMarca(l, marcar);
    atualizarTotais();
}

QList<int> TFormCarPV::PedidosMarcados() const
{
    QList<int> r;
    for (int l = 0; l < DBGridNF->rowCount(); ++l)
        if (DBGridNF->item(l, 0)->text() == kMarcaPedidoPV) r << m_pedidos[l].pvcod;
    return r;
}

void TFormCarPV::atualizarTotais()
{
    LabelTotais->setText(QStringLiteral("Código: %1  Qt.Pedidos: %2  Qt.Entregas: %3  Valor: %4  Peso: %5  Volume: %6")
                             .arg(m_carcod > 0 ? CodigoCarregamentoTexto(m_carcod) : QString())
                             .arg(m_totais.pedidos)
                             .arg(m_totais.entregas)
                             .arg(dinheiroPV(m_totais.valor), dinheiroPV(m_totais.peso), dinheiroPV(m_totais.volume)));
    BotaoBarra(this, QStringLiteral("tbGravar"))->setEnabled(m_inserindo);
    BotaoBarra(this, QStringLiteral("tbExcluir"))->setEnabled(!m_inserindo && m_carcod > 0);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(!m_inserindo && m_carcod > 0);
}

void TFormCarPV::tbGravarClick()
{
    if (!m_inserindo) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja montar o(s) pedido(s)?"), tmConfirmacao) != mrYes) return;
    TDadosCarregamento d;
    d.origem = TOrigemCarregamento::PorPedido;
    d.empresa = EmpresaAtual;
    d.usuario = ParceiroUsuarioLogado;
    d.veiculo = EditVeiculo->text().trimmed().toInt();
    d.motorista = EditMotorista->text().trimmed().toInt();
    d.conferente = EditConferente->text().trimmed().toInt();
    d.obs = EditObs->text();
    d.pedidos = PedidosMarcados();
    try {
        const TResultadoCarregamento r = TGravacaoCarregamento().gravar(d);
        AbrirCarregamento(r.carcod);
        MostrarMensagem(QStringLiteral("Número de pedidos montados: ") + QString::number(r.pedidos), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormCarPV::tbExcluirClick()
{
    if (m_carcod <= 0) return;
    if (ConfirmarExclusao(this, QStringLiteral("formcarpv"), DocumentoExclusao{EmpresaAtual, m_carcod})) AbrirCarregamento(m_carcod);
}

void TFormCarPV::tbImprimirClick()
{
    if (m_carcod <= 0) return;
    AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_CAR"),
                              QStringLiteral("P_CARCOD=") + QString::number(m_carcod) + QStringLiteral("&P_EMP=") + QString::number(EmpresaAtual));
}
