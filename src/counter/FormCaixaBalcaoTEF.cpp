/*
 * Keeps a grid of counter orders and hands the chosen one to the cashier wizard. The vector m_fila
 * and the grid run in parallel, row r of one being element r of the other, so a reload replaces
 * both and every method given a row checks it before indexing. An operation typed or picked in a
 * row changes the element in m_fila, and that element is what the wizard is built from. Writing a
 * cell from code raises the same signal as typing in it, so m_preenchendo tells the two apart.
 * When the wizard closes, a dynamic property on it says whether the queue has to be read again.
 */
#include "counter/FormCaixaBalcaoTEF.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "counter/AssistenteCaixaBalcao.h"
#include "counter/FormCaixaBalcaoRecebTEF.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormCaixaBalcaoTEF::TFormCaixaBalcaoTEF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCaixaBalcaoTEF"));
    setWindowTitle(QStringLiteral("Caixa Balcão"));
    auto *v = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("CAIXA BALCÃO TEF [V13.10.19.1]"), this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addWidget(tbSelecionar);
    barra->addWidget(tbSair);
    barra->addStretch();
    v->addLayout(barra);
    v->addWidget(new QLabel(QStringLiteral("Acerto pendente"), this));
    DBGridB = new QTableWidget(0, 16, this);
    DBGridB->setObjectName(QStringLiteral("DBGridB"));
    DBGridB->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Dt.Lan"), QStringLiteral("Pedido"), QStringLiteral("Total"),
                                        QStringLiteral("Vl.Atendido"), QStringLiteral("Cob"), QStringLiteral("Pl.Pg"), QStringLiteral("Carreg"),
                                        QStringLiteral("Sta"), QStringLiteral("Cód.Op"), QStringLiteral("Operação"), QStringLiteral("Fantasia"),
                                        QStringLiteral("Vendedor"), QStringLiteral("Localidade"), QStringLiteral("Cidade"), QStringLiteral("UF")});
    DBGridB->verticalHeader()->hide();
    // only the operation cell is typed in (its items alone are editable)
    DBGridB->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGridB->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridB->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(DBGridB, 1);
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { SelecionarPedidosPendentes(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { close(); });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AbrirAssistente(linha); });
    connect(DBGridB, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // The redraw in mostrarLinha sets item texts, which emits cellChanged; without the flag it
        // would be taken as typing and call itself again through AlterarOperacaoLinha.
        if (m_preenchendo || coluna != ColunaOperacao) return;
        const QString digitado = DBGridB->item(linha, coluna)->text().trimmed();
        // a code the row's list does not hold opens that list
        if (!AlterarOperacaoLinha(linha, digitado) && !digitado.isEmpty()) ListarOperacaoLinha(linha);
    });
    // a blank typed in "Cód.Op" opens the list instead
    DBGridB->installEventFilter(this);
    resize(1200, 650);
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
}

// The queue is read at each showing of the window, so it is current again when the window comes
// back after being hidden.
void TFormCaixaBalcaoTEF::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    SelecionarPedidosPendentes();
}

void TFormCaixaBalcaoTEF::SelecionarPedidosPendentes()
{
    // Emptied before the query: if that throws, the grid ends with no rows after the warning
    // instead of showing orders from an earlier reading.
    m_fila.clear();
    try {
        m_fila = FilaAssistenteCaixa(EmpresaAtual);
    } catch (const Excecao &erro) {
        MostrarMensagem(erro.mensagem(), tmAdvertencia);
    }
    DBGridB->setRowCount(int(m_fila.size()));
    for (int r = 0; r < int(m_fila.size()); ++r) mostrarLinha(r);
    DBGridB->setFocus();
}

void TFormCaixaBalcaoTEF::mostrarLinha(int r)
{
    const TPedidoCaixa &p = m_fila[size_t(r)];
    // The texts follow the order of the sixteen column titles; the operation code has to stay at
    // index 9, where ColunaOperacao points.
    const QStringList textos{p.clienteNome, p.cadastro.toString(QStringLiteral("dd/MM/yyyy HH:mm")), QString::number(p.pedido),
                             p.total.paraTextoBR(2), p.atendido.paraTextoBR(2), p.cobrancaDoc, p.planoDes,
                             QString::number(p.carregamento), p.status, QString::number(p.operacao), p.operacaoDes, p.fantasia, p.rca,
                             p.localidade, p.cidade, p.uf};
    // The whole row takes the colour of its document kind: NF green, CF blue, any other black.
    // AlterarOperacaoLinha changes opnfesp before redrawing, so the colour follows a new
    // operation.
    const QColor cor = p.opnfesp == QLatin1String("NF") ? QColor(Qt::darkGreen) : p.opnfesp == QLatin1String("CF") ? QColor(Qt::blue) : QColor(Qt::black);
    m_preenchendo = true;
    for (int c = 0; c < int(textos.size()); ++c) {
        // the cell being typed keeps its item (it may be the one signalling)
        QTableWidgetItem *item = DBGridB->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            // A new item is editable by default, so the flag is taken off in every column but the
            // operation's.
            if (c != ColunaOperacao) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            DBGridB->setItem(r, c, item);
        }
        item->setText(textos[c]);
        item->setForeground(cor);
    }
    m_preenchendo = false;
}

bool TFormCaixaBalcaoTEF::AlterarOperacaoLinha(int linha, const QString &codigo)
{
    if (linha < 0 || linha >= int(m_fila.size())) return false;
    TPedidoCaixa &p = m_fila[size_t(linha)];
    std::optional<TOperacaoFilaAssistente> op;
    try {
        // Text that is not a number becomes 0 and is looked up as code 0. An exception leaves op
        // empty, which ends the same way as a code not found.
        op = OperacaoFilaAssistente(p, codigo.trimmed().toInt());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    if (op) {
        p.operacao = op->codigo;
        p.opnfesp = op->especie;
        p.opnfsta = op->status;
        p.operacaoDes = op->nome;
    }
    // Redrawn on refusal too: the element still holds the old operation, so the typed text gives
    // way to the valid code.
    mostrarLinha(linha);
    return op.has_value();
}

// The choice goes through AlterarOperacaoLinha, so a picked code passes the same lookup as a typed
// one.
bool TFormCaixaBalcaoTEF::ListarOperacaoLinha(int linha, const QString &filtro)
{
    if (linha < 0 || linha >= int(m_fila.size())) return false;
    QVariantList parametros;
    QString sql;
    try {
        sql = SQLListaOperacaoFilaAssistente(m_fila[size_t(linha)], parametros);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Local holders, not part of the window: one lends the filter to the search, and both receive
    // the chosen code and name.
    QLineEdit codigo(filtro), nome;
    if (!PesquisarCodigoSemFonte({&codigo}, {&nome}, sql, false, true, true, parametros)) return false;
    return AlterarOperacaoLinha(linha, codigo.text());
}

bool TFormCaixaBalcaoTEF::eventFilter(QObject *objeto, QEvent *evento)
{
    // The key is consumed, otherwise the blank would open the cell's editor, as any key does under
    // the grid's edit triggers.
    if (objeto == DBGridB && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space
        && DBGridB->currentColumn() == ColunaOperacao) {
        ListarOperacaoLinha(DBGridB->currentRow());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormCaixaBalcaoTEF::AbrirAssistente(int linha)
{
    // the wizard invoices the order
    if (!exigirDireito(TDireito::Incluir)) return;
    if (linha < 0 || linha >= int(m_fila.size()) || m_fila[size_t(linha)].pedido <= 0) return;
    TFormCaixaBalcaoRecebTEF assistente(m_fila[size_t(linha)], this);
    assistente.exec();
    // A property that was not set reads as false, so the queue is queried again only when the
    // wizard asked for it.
    if (assistente.property("recarregarFila").toBool()) SelecionarPedidosPendentes();
}
