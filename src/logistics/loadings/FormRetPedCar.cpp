#include "logistics/loadings/FormRetPedCar.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/ServicoCarregamento.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kMarcaRetirada = QStringLiteral("X");

QLabel *rotuloRetirada(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
} // namespace

TFormRetPedCar::TFormRetPedCar(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormRetPedCar"));
    setWindowTitle(QStringLiteral("EXCLUSÃO DE PEDIDO DE CARREGAMENTO [v21.06.22.01]"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {BotaoBuscar, {"tbRetirar", "&Retirar", "Retira os pedidos marcados do carregamento"}, BotaoAjuda, BotaoSair}));
    tbRetirar = BotaoBarra(this, QStringLiteral("tbRetirar"));
    auto *f = new QFormLayout;
    EditCarregamento = new QLineEdit(this);
    EditCarregamento->setObjectName(QStringLiteral("EditCarregamento"));
    LabelCodigo = rotuloRetirada(this, "LabelCodigo");
    LabelStatus = rotuloRetirada(this, "LabelStatus");
    LabelTransportadora = rotuloRetirada(this, "LabelTransportadora");
    LabelMotorista = rotuloRetirada(this, "LabelMotorista");
    LabelVeiculo = rotuloRetirada(this, "LabelVeiculo");
    f->addRow(QStringLiteral("Carregamento"), EditCarregamento);
    f->addRow(QStringLiteral("Código"), LabelCodigo);
    f->addRow(QStringLiteral("Status"), LabelStatus);
    f->addRow(QStringLiteral("Transportadora"), LabelTransportadora);
    f->addRow(QStringLiteral("Motorista"), LabelMotorista);
    f->addRow(QStringLiteral("veiculos"), LabelVeiculo);
    v->addLayout(f);
    GradePedidos = new QTableWidget(0, 4, this);
    GradePedidos->setObjectName(QStringLiteral("GradePedidos"));
    GradePedidos->setHorizontalHeaderLabels({QString(), QStringLiteral("Pedido"), QStringLiteral("Cliente"), QStringLiteral(".")});
    GradePedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradePedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradePedidos->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    v->addWidget(GradePedidos);
    resize(720, 520);

    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbRetirar, &QToolButton::clicked, this, [this] { tbRetirarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(GradePedidos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    connect(GradePedidos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodos();
    });
    connect(EditCarregamento, &QLineEdit::returnPressed, this, [this] { tbBuscarClick(); });
    tbRetirar->setEnabled(false);
}

void TFormRetPedCar::tbBuscarClick()
{
    bool ok = false;
    const int carcod = EditCarregamento->text().trimmed().toInt(&ok);
    if (!ok || carcod <= 0 || !AbrirCarregamento(carcod))
        MostrarMensagem(QStringLiteral("Carregamento não encontrado ou não disponível para retirada de pedidos."), tmAdvertencia);
}

bool TFormRetPedCar::AbrirCarregamento(int carcod)
{
    const auto q = AbrirConsulta(QStringLiteral("select carempparcod,carcod,carsta,t.pardes as transdes ,t.parcod as transcod,m.pardes as mdes,"
                                                "m.parcod as mcod ,veides from car left join par t on t.parcod = carparcod"
                                                " left join vei on veicod = carveicod left join par m on m.parcod = veimotcod"
                                                " where carcod = :0 and carsta = 'MT' and (carempparcod = :1 or carempparcod in"
                                                " (select usuempempparcod from usuemp where usuempfunparcod = :2))"),
                                 {carcod, EmpresaAtual, ParceiroUsuarioLogado});
    m_carcod = q->vazia() ? 0 : carcod;
    LabelCodigo->setText(m_carcod ? QStringLiteral("%1").arg(m_carcod, 6, 10, QLatin1Char('0')) : QString());
    LabelStatus->setText(m_carcod ? q->texto(QStringLiteral("carsta")) : QString());
    LabelTransportadora->setText(m_carcod ? q->texto(QStringLiteral("transcod")) + QStringLiteral(" ") + q->texto(QStringLiteral("transdes")) : QString());
    LabelMotorista->setText(m_carcod ? q->texto(QStringLiteral("mcod")) + QStringLiteral(" ") + q->texto(QStringLiteral("mdes")) : QString());
    LabelVeiculo->setText(m_carcod ? q->texto(QStringLiteral("veides")) : QString());
    abrirPedidos();
    tbRetirar->setEnabled(m_carcod > 0);
    return m_carcod > 0;
}

void TFormRetPedCar::abrirPedidos()
{
    GradePedidos->setRowCount(0);
    GradePedidos->horizontalHeaderItem(0)->setText(QString());
    if (m_carcod <= 0) return;
    const auto q = AbrirConsulta(QStringLiteral("select pvempparcod,pvcod,pvcliparcod,pvcadhorario,pardes from pv"
                                                " left join par on parcod = pvcliparcod where pvcarcod = :0 order by pvcod"),
                                 m_carcod);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GradePedidos->rowCount();
        GradePedidos->insertRow(l);
        GradePedidos->setItem(l, 0, new QTableWidgetItem(QString()));
        auto *pedido = new QTableWidgetItem(q->texto(QStringLiteral("pvcod")));
        pedido->setData(Qt::UserRole, q->inteiro(QStringLiteral("pvcod")));
        GradePedidos->setItem(l, 1, pedido);
        GradePedidos->setItem(l, 2, new QTableWidgetItem(q->texto(QStringLiteral("pvcliparcod"))));
        GradePedidos->setItem(l, 3, new QTableWidgetItem(q->texto(QStringLiteral("pardes"))));
    }
}

void TFormRetPedCar::AlternarMarca(int linha)
{
    QTableWidgetItem *item = GradePedidos->item(linha, 0);
    if (item) item->setText(item->text() == kMarcaRetirada ? QString() : kMarcaRetirada);
}

void TFormRetPedCar::MarcarTodos()
{
    QTableWidgetItem *titulo = GradePedidos->horizontalHeaderItem(0);
    const QString marca = titulo->text() == kMarcaRetirada ? QString() : kMarcaRetirada;
    titulo->setText(marca);
    for (int l = 0; l < GradePedidos->rowCount(); ++l) GradePedidos->item(l, 0)->setText(marca);
}

QList<int> TFormRetPedCar::PedidosMarcados() const
{
    QList<int> r;
    for (int l = 0; l < GradePedidos->rowCount(); ++l)
        if (GradePedidos->item(l, 0)->text() == kMarcaRetirada) r << GradePedidos->item(l, 1)->data(Qt::UserRole).toInt();
    return r;
}

void TFormRetPedCar::tbRetirarClick()
{
    if (m_carcod <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar esse(s) pedido(s) desse carregamento?"), tmConfirmacao) != mrYes) return;
    TResultadoRetirada r;
    try {
        r = RetirarPedidosCarregamento(m_carcod, PedidosMarcados());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Pedidos removidos do carregamento com sucesso!"), tmInformacao);
    abrirPedidos();
    if (r.carregamentoExcluido) {
        tbRetirar->setEnabled(false);
        MostrarMensagem(QStringLiteral("Carregamento excluido por não haver mais podidos."), tmInformacao);
    }
}
