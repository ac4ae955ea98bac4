#include "sales/orders/FormPVAprov.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


TFormPVAprov::TFormPVAprov(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormPVAprov"));
    setWindowTitle(QStringLiteral("Aprovação de Pedidos de Venda - Telemarketing"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, {"tbImprimir", "&Imprimir", "Imprime o pedido"}, BotaoSair}));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("APROVAÇÃO DE PEDIDOS DE VENDA [v24.06.11.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    auto *g = new QGridLayout;
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    EditPedido->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPedido));
    EditPedido->setMaximumWidth(100);
    const auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    LabelCliente = rotulo("LabelCliente");
    LabelRCA = rotulo("LabelRCA");
    LabelOperacao = rotulo("LabelOperacao");
    LabelPlano = rotulo("LabelPlano");
    LabelCobranca = rotulo("LabelCobranca");
    LabelStatus = rotulo("LabelStatus");
    LabelTotais = rotulo("LabelTotais");
    g->addWidget(new QLabel(QStringLiteral("Pedido"), this), 0, 0);
    g->addWidget(EditPedido, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sta"), this), 0, 2);
    g->addWidget(LabelStatus, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 1, 0);
    g->addWidget(LabelCliente, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("R.C.A."), this), 2, 0);
    g->addWidget(LabelRCA, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Operação"), this), 2, 2);
    g->addWidget(LabelOperacao, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Plano"), this), 3, 0);
    g->addWidget(LabelPlano, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Cobrança"), this), 3, 2);
    g->addWidget(LabelCobranca, 3, 3);
    g->addWidget(LabelTotais, 4, 0, 1, 4);
    v->addLayout(g);

    RGSituacao = new QGroupBox(QStringLiteral("Situação"), this);
    RGSituacao->setObjectName(QStringLiteral("RGSituacao"));
    auto *h = new QHBoxLayout(RGSituacao);
    GrupoSituacao = new QButtonGroup(this);
    int i = 0;
    for (const char *texto : {"Aprovado", "Pendente", "Rejeitado"}) {
        auto *r = new QRadioButton(QString::fromLatin1(texto), RGSituacao);
        GrupoSituacao->addButton(r, i++);
        h->addWidget(r);
    }
    v->addWidget(RGSituacao);

    MemoCortes = new QPlainTextEdit(this);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoCortes->setVisible(false);
    v->addWidget(MemoCortes);

    DBGrid2 = new QTableWidget(0, 6, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Qtde Atend."),
                                        QStringLiteral("Valor Unit."), QStringLiteral("Total Atend.")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(DBGrid2, 1);

    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(EditPedido, &QLineEdit::returnPressed, this, [this] {
        if (!m_editando) AbrirPedido(EditPedido->text().toInt());
    });
    resize(1000, 640);
    AtualizarControles();
}

TFormPVAprov::~TFormPVAprov() = default;

QStringList TFormPVAprov::StatusBuscaAprovacao(int empresa)
{
    const QVariantList c = SelecionarValor(QStringLiteral("select coalesce(confpvstadisp, ''), coalesce(conf_per_alt_pv_map, 'N') from conf where confempparcod = :0"),
                                           empresa)
                               .toList();
    QStringList status;
    // the setting is a list of quoted codes ('AP','AA'): only plain two-letter codes are taken
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{2}$"));
    for (QString s : c.value(0).toString().split(QLatin1Char(','))) {
        s = s.trimmed().remove(QLatin1Char('\'')).toUpper();
        if (codigo.match(s).hasMatch() && !status.contains(s)) status << s;
    }
    if (status.isEmpty()) status << QStringLiteral("AP") << QStringLiteral("AA");
    if (c.value(1).toString() == QLatin1String("S") && !status.contains(QStringLiteral("MP"))) status << QStringLiteral("MP");
    return status;
}

void TFormPVAprov::tbBuscarClick()
{
    if (m_editando) return;
    const QString lista = QStringLiteral("'") + StatusBuscaAprovacao(EmpresaAtual).join(QStringLiteral("','")) + QStringLiteral("'");
    const QString sql = QStringLiteral("select pvcod, c.pardes as \"Cliente\", r.pardes as \"RCA\", pvsta, pvvltotal as \"Valor\", pvdlanc from pv "
                                       "left join par r on r.parcod = pvrcaparcod left join par c on c.parcod = pvcliparcod "
                                       "where cast(pvcod as varchar(254)) like :0 and pvempparcod = ")
                        + QString::number(EmpresaAtual) + QStringLiteral(" and pvsta in (") + lista
                        + QStringLiteral(") and pvca in ('TA','TP','AV','CC','BL','TL') order by pvcod");
    EditPedido->clear();
    if (PesquisarCodigoSemFonte({EditPedido}, {}, sql, false)) AbrirPedido(EditPedido->text().toInt());
}

void TFormPVAprov::AbrirPedido(int pedido)
{
    m_pedido = 0;
    DBGrid2->setRowCount(0);
    MemoCortes->clear();
    MemoCortes->setVisible(false);
    for (QLabel *l : {LabelCliente, LabelRCA, LabelOperacao, LabelPlano, LabelCobranca, LabelStatus, LabelTotais}) l->clear();
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvsta, coalesce(c.pardes, '') as cliente, coalesce(r.pardes, '') as rca, "
                                          "coalesce(opnfdes, '') || ' - ' || coalesce(opnfsta, '') as operacao, coalesce(plpgdes, '') as plano, "
                                          "coalesce(tcdes, '') as cobranca, pvvltotal, pvvltotalate from pv "
                                          "left join par c on c.parcod = pvcliparcod left join par r on r.parcod = pvrcaparcod "
                                          "left join opnf on opnfcod = pvopnfcod left join plpg on plpgcod = pvplpgcod left join tc on tccod = pvtccod "
                                          "where pvcod = :0 and pvempparcod = :1"),
                           {pedido, EmpresaAtual});
    if (!q->vazia()) {
        m_pedido = pedido;
        EditPedido->setText(QString::number(pedido));
        LabelCliente->setText(q->texto(QStringLiteral("cliente")));
        LabelRCA->setText(q->texto(QStringLiteral("rca")));
        LabelOperacao->setText(q->texto(QStringLiteral("operacao")));
        LabelPlano->setText(q->texto(QStringLiteral("plano")));
        LabelCobranca->setText(q->texto(QStringLiteral("cobranca")));
        const QString status = q->texto(QStringLiteral("pvsta"));
        LabelStatus->setText(status);
        LabelTotais->setText(QStringLiteral("Valor Pedido: ") + FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotal")))
                             + QStringLiteral("    Valor Atendido: ") + FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotalate"))));
        GrupoSituacao->button(int(DecisaoPorStatus(status)))->setChecked(true);
        auto itens = AbrirConsulta(QStringLiteral("select pviprocod, trim(coalesce(prodes, '') || ' ' || coalesce(pviuvedes, '')) as des, pviqtde, pviqtdeate, "
                                                  "pvivlven, round(pviqtdeate * pvivlven, 2) as total from pvi left join pro on procod = pviprocod "
                                                  "where pvipvcod = :0 order by pviseq"),
                                   pedido);
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            const QStringList textos{QString::number(itens->inteiro(QStringLiteral("pviprocod"))), itens->texto(QStringLiteral("des")),
                                     itens->decimal(QStringLiteral("pviqtde")).paraTextoBR(2), itens->decimal(QStringLiteral("pviqtdeate")).paraTextoBR(2),
                                     FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("pvivlven"))),
                                     FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("total")))};
            for (int c = 0; c < textos.size(); ++c) DBGrid2->setItem(l, c, new QTableWidgetItem(textos[c]));
        }
    }
    AtualizarControles();
}

bool TFormPVAprov::tbAlterarClick()
{
    if (m_pedido <= 0 || m_editando) return false;
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), m_pedido, ParceiroUsuarioLogado)) {
        const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido);
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return false;
    }
    m_editando = true;
    AtualizarControles();
    return true;
}

bool TFormPVAprov::tbGravarClick()
{
    if (!m_editando) return false;
    const int escolha = GrupoSituacao->checkedId();
    const auto decisao = static_cast<DecisaoAprovacao>(escolha < 0 ? 0 : escolha);
    ResultadoAprovacao r;
    try {
        r = GravarAprovacaoPedido(EmpresaAtual, m_pedido, decisao, ParceiroUsuarioLogado,
                                  [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
    } catch (const Abortar &) {
        return false;
    } catch (const Excecao &e) {
        // nothing was written: the order stays in edit as the supervisor left it
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_editando = false;
    AbrirPedido(m_pedido);
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    if (r.cortes.isEmpty()) {
        MostrarMensagem(QStringLiteral("Pedido gravado com sucesso."), tmInformacao);
    } else {
        MemoCortes->setPlainText(r.cortes);
        MemoCortes->setVisible(true);
    }
    return true;
}

void TFormPVAprov::Cancelar()
{
    if (!m_editando) return;
    MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido, ParceiroUsuarioLogado);
    m_editando = false;
    AbrirPedido(m_pedido);
}

bool TFormPVAprov::tbExcluirClick()
{
    if (m_pedido <= 0 || m_editando) return false;
    const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido);
    if (outro > 0 && outro != ParceiroUsuarioLogado) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return false;
    }
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {EmpresaAtual, m_pedido})) return false;
    AbrirPedido(m_pedido);
    return true;
}

void TFormPVAprov::tbImprimirClick()
{
    if (m_pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    tbImprimir->setEnabled(false);
    try {
        if (tipo != QLatin1String("MATRICIAL")) {
            ImprimirPedidoRAV(m_pedido, LabelPlano->text());
        } else {
            const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
            const QVariant escolha = SelecionarImpressora(QString(), login.toUpper() + QStringLiteral(", prepare a impressora:"));
            if (escolha.isValid()) {
                MostrarAguarde(1);
                try {
                    ImprimirPedidoTexto(escolha.toList().value(0).toString(), m_pedido, EmpresaAtual, LabelPlano->text());
                } catch (...) {
                    FecharAguarde();
                    throw;
                }
                FecharAguarde();
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    tbImprimir->setEnabled(true);
}

void TFormPVAprov::AtualizarControles()
{
    const bool temPedido = m_pedido > 0;
    RGSituacao->setEnabled(m_editando);
    tbAlterar->setEnabled(temPedido && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(temPedido && !m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbImprimir->setEnabled(temPedido);
    EditPedido->setReadOnly(m_editando);
}

void TFormPVAprov::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (m_editando) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Cancelar();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormPVAprov::closeEvent(QCloseEvent *e)
{
    if (m_editando) Cancelar();
    QWidget::closeEvent(e);
}
