#include "sales/orders/FormAutorizDescEspecial.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Requests without an opinion of orders that are neither in typing, quotations nor excluded.
const QString kPendentes = QStringLiteral(
    "from descpv join pv on pvcod = descpvpvcod left join par c on c.parcod = pvcliparcod "
    "where coalesce(pvsit, '') <> 'DIGITANDO' and pvsta not in ('AP', 'EX') "
    "and coalesce(descpvparecer, '') = '' and coalesce(descpvparecerusuparcod, 0) = 0 ");

int CarregarGrade(QTableWidget *grade, const QString &sql, const QStringList &titulos)
{
    auto q = AbrirConsulta(sql);
    grade->clear();
    grade->setColumnCount(titulos.size());
    grade->setHorizontalHeaderLabels(titulos);
    grade->setRowCount(q->quantidadeLinhas());
    int linha = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linha)
        for (int c = 0; c < titulos.size(); ++c) grade->setItem(linha, c, new QTableWidgetItem(q->valorOuVazio(c).toString()));
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
    return grade->rowCount();
}

QString LegendaAba(const QString &texto, int quantidade)
{
    return quantidade > 0 ? texto + QStringLiteral("(") + QString::number(quantidade) + QStringLiteral(")") : texto;
}

} // namespace

TFormAutorizDescEspecial::TFormAutorizDescEspecial(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormAutorizDescEspecial"));
    setWindowTitle(QStringLiteral("Autorização Especial de Pedido"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("AUTORIZAÇÃO ESPECIAL DE PEDIDO [v23.02.17.01]"), this));
    auto *barra = new QHBoxLayout;
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    tbSelecionar->setToolTip(QStringLiteral("Seleciona as solicitações pendentes"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    barra->addWidget(tbSelecionar);
    barra->addWidget(sair);
    barra->addStretch();
    layout->addLayout(barra);
    PageControlPedidos = new QTabWidget(this);
    auto *abaPedido = new QWidget;
    auto *lp = new QVBoxLayout(abaPedido);
    GradePedidos = new QTableWidget(abaPedido);
    GradePedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(GradePedidos);
    auto *botoes = new QHBoxLayout;
    tbPedAprovar = new QPushButton(QStringLiteral("&Aprovar"), abaPedido);
    tbPedNegar = new QPushButton(QStringLiteral("&Negar"), abaPedido);
    botoes->addWidget(tbPedAprovar);
    botoes->addWidget(tbPedNegar);
    botoes->addStretch();
    lp->addLayout(botoes);
    GradeItens = new QTableWidget;
    GradeItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControlPedidos->addTab(abaPedido, QStringLiteral("Requisições por Pedido "));
    PageControlPedidos->addTab(GradeItens, QStringLiteral("Requisições por Item "));
    layout->addWidget(PageControlPedidos);
    connect(tbSelecionar, &QPushButton::clicked, this, &TFormAutorizDescEspecial::tbSelecionarClick);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    connect(tbPedAprovar, &QPushButton::clicked, this, [this] {
        const int codigo = RequisicaoPedidoAtual();
        if (codigo <= 0) return;
        const QString pedido = GradePedidos->item(GradePedidos->currentRow(), 1)->text();
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar a requisição de desconto para o pedido:") + pedido + QStringLiteral(" ?"),
                            tmConfirmacao) == mrYes)
            AprovarRequisicoes({codigo});
    });
    connect(tbPedNegar, &QPushButton::clicked, this, &TFormAutorizDescEspecial::tbPedNegarClick);
    resize(900, 520);
    tbSelecionarClick();
}

void TFormAutorizDescEspecial::tbSelecionarClick()
{
    const int pedidos = CarregarGrade(GradePedidos,
                                      QStringLiteral("select descpvcod, pvcod, pvcanal, pvcadhorario, pvvltotal, pvcliparcod, coalesce(nullif(pvnomecliente, ''), c.pardes) ")
                                          + kPendentes + QStringLiteral("and descpvtipo = 'P' and descpvpviprocod = 0 and descpvpviseq = 0 order by descpvcod desc"),
                                      {QStringLiteral("Requisição"), QStringLiteral("Cód.Pedido"), QStringLiteral("Canal"), QStringLiteral("Dt.Pedido"),
                                       QStringLiteral("Vl .Total"), QStringLiteral("Cód.Cliente"), QStringLiteral("Cliente")});
    const int itens = CarregarGrade(GradeItens,
                                    QStringLiteral("select descpvcod, pvcod, descpvpviprocod, descpvpviseq, descpvdesctab, descpvdescsolicitado ") + kPendentes
                                        + QStringLiteral("and descpvtipo = 'I' order by pvcod desc, descpvcod"),
                                    {QStringLiteral("Requisição"), QStringLiteral("Cód.Pedido"), QStringLiteral("Cód.Pro"), QStringLiteral("Seq."),
                                     QStringLiteral("% Permitido"), QStringLiteral("% Solicitado")});
    PageControlPedidos->setTabText(0, LegendaAba(QStringLiteral("Requisições por Pedido "), pedidos));
    PageControlPedidos->setTabText(1, LegendaAba(QStringLiteral("Requisições por Item "), itens));
}

int TFormAutorizDescEspecial::RequisicaoPedidoAtual() const
{
    const int linha = GradePedidos->currentRow();
    if (linha < 0 || !GradePedidos->item(linha, 0)) return 0;
    return GradePedidos->item(linha, 0)->text().toInt();
}

bool TFormAutorizDescEspecial::Decidir(const QList<int> &codigos, bool negar, const QString &observacao)
{
    bool registrado = true;
    try {
        RegistrarParecer(codigos, negar, observacao, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        registrado = false;
    }
    tbSelecionarClick();
    return registrado;
}

bool TFormAutorizDescEspecial::AprovarRequisicoes(const QList<int> &codigos)
{
    return Decidir(codigos, false, QString());
}

bool TFormAutorizDescEspecial::NegarRequisicoes(const QList<int> &codigos, const QString &observacao)
{
    return Decidir(codigos, true, observacao);
}

void TFormAutorizDescEspecial::tbPedNegarClick()
{
    const int codigo = RequisicaoPedidoAtual();
    if (codigo <= 0) return;
    const QString pedido = GradePedidos->item(GradePedidos->currentRow(), 1)->text();
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja negar a requisição de desconto para o pedido:") + pedido + QStringLiteral(" ?"),
                        tmConfirmacao) != mrYes)
        return;
    bool ok = false;
    const QString nota = QInputDialog::getText(this, QStringLiteral("Parecer"), QStringLiteral("Informe uma observação parecer justificando a negação do desconto "),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    NegarRequisicoes({codigo}, nota);
}
