/*
 * Shows one loading read-only and sends its code, with an optional order, to the separation-map
 * dispatcher. The search works on the window's dataset, whose signals refresh the code panel and,
 * for mapped loadings, the print button. Printing first refuses a loading already dispatched;
 * after that the invoiced kind just prints, while the mapped kind locks the buttons, prints and
 * closes the dataset. Closing the window with a loading on show offers the print first.
 */
#include "logistics/maps/FormReImprimirCarregamento.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/maps/MapaSeparacao.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

// m_dm is a reference bound to either the lent dataset or *m_proprio. Members are initialised in
// declaration order, so m_proprio must stay declared before m_dm, or the reference would be bound
// through a pointer not yet set.
TFormReImprimirCarregamento::TFormReImprimirCarregamento(TReimpressaoMapa tipo, TDMVenCarregamento *compartilhado, QWidget *pai)
    : TFormBase(pai), m_tipo(tipo), m_proprio(compartilhado ? nullptr : std::make_unique<TDMVenCarregamento>()),
      m_dm(compartilhado ? *compartilhado : *m_proprio)
{
    const bool nf = tipo == TReimpressaoMapa::NotasFiscais;
    setWindowTitle(QStringLiteral("ReImprimir Mapa de Separação"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbReimprimir", nf ? "&Imprimir" : "&Reimprimir", "Imprime o mapa de separação"},
                                           BotaoBuscar, BotaoAjuda, BotaoSair}));
    tbReimprimir = BotaoBarra(this, QStringLiteral("tbReimprimir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    tbReimprimir->setEnabled(false);
    auto *aba = new QGroupBox(QStringLiteral("Carregamento"), corpo());
    auto *av = new QVBoxLayout(aba);
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), aba);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    av->addWidget(PanelCodigo);
    auto *f = new QFormLayout;
    const struct {
        QLineEdit *TFormReImprimirCarregamento::*membro;
        const char *nome, *rotulo, *campo;
    } campos[] = {{&TFormReImprimirCarregamento::DBEditData, "DBEditData", "Data", "CarsDataHora"},
                  {&TFormReImprimirCarregamento::DBEditQtde, "DBEditQtde", "Qtde Pedidos", "Qtde"},
                  {&TFormReImprimirCarregamento::DBEditValor, "DBEditValor", "Valor", "Valor"},
                  {&TFormReImprimirCarregamento::DBEditPeso, "DBEditPeso", "Peso", "Peso"},
                  {&TFormReImprimirCarregamento::DBEditStatus, "DBEditStatus", "Status", "carsta"},
                  {&TFormReImprimirCarregamento::DBEditVolume, "DBEditVolume", "Volume", "Volume"}};
    for (const auto &c : campos) {
        auto *e = new QLineEdit(aba);
        e->setObjectName(QString::fromLatin1(c.nome));
        e->setFocusPolicy(Qt::NoFocus);
        (new TVinculoCampo(e, &m_dm.DsCar, QString::fromLatin1(c.campo)))->definirSomenteLeitura(true);
        // The pointer to member stores each new edit in the field named by its table row; on the
        // first pass this assigns DBEditData.
        this->*c.membro = e;
        f->addRow(QString::fromUtf8(c.rotulo), e);
    }
    av->addLayout(f);
    v->addWidget(aba);
    auto *pedido = new QGroupBox(QStringLiteral("Pedido"), corpo());
    auto *ph = new QHBoxLayout(pedido);
    EditPedido = new QLineEdit(pedido);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    bbPv = new QToolButton(pedido);
    bbPv->setObjectName(QStringLiteral("bbPv"));
    bbPv->setText(QStringLiteral("..."));
    bbPv->setToolTip(QStringLiteral("Listagem de Produtos"));
    EditPvDes = new QLineEdit(pedido);
    EditPvDes->setObjectName(QStringLiteral("EditPvDes"));
    EditPvDes->setReadOnly(true);
    EditPvDes->setFocusPolicy(Qt::NoFocus);
    ph->addWidget(EditPedido);
    ph->addWidget(bbPv);
    ph->addWidget(EditPvDes, 1);
    v->addWidget(pedido);
    v->addStretch(1);
    resize(480, 400);

    TCompCtrl::Create(EditPedido)->SomenteNumeros();
    // The query is built when the lookup asks for it, so it follows the loading on show at that
    // moment; 0 is passed when there is none.
    TCriadorLookup::Create(EditPedido, {EditPvDes}, bbPv, [this](QWidget *, int tipoLookup, QString &sql) {
        sql = SQLPedidoReimpressao(m_tipo, tipoLookup == slDescricao ? 1 : 2, m_dm.MostraCarregamento() ? m_dm.Codigo() : 0);
    });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(tbReimprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbReimprimirClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(72); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Both signals lead to the same refresh, which works from the dataset's present state, so
    // running it twice in a row gives the same display.
    connect(&m_dm, &TDMVenCarregamento::estadoMudou, this, [this] { acompanharCarregamento(); });
    connect(&m_dm, &TDMVenCarregamento::rolou, this, [this] { acompanharCarregamento(); });
}

// Members are destroyed after this body but before the QObject base drops its connections. Without
// the disconnect, a signal sent while an own dataset is being destroyed would still call into this
// window.
TFormReImprimirCarregamento::~TFormReImprimirCarregamento()
{
    // the dataset outlives the window's signals only when it is the shared one
    disconnect(&m_dm, nullptr, this, nullptr);
}

void TFormReImprimirCarregamento::acompanharCarregamento()
{
    // Only the mapped kind ties the button to a loading. The flag keeps it off after a print, even
    // if another loading is then opened in the same showing.
    if (m_tipo == TReimpressaoMapa::Mapeados) tbReimprimir->setEnabled(!m_impressoNestaAbertura && m_dm.MostraCarregamento());
    if (m_dm.MostraCarregamento())
        MostrarCodigoPainel(this, &m_dm.QueryCar.campo(QStringLiteral("carcod")));
    else
        PanelCodigo->setText(QStringLiteral(" Código => "));
}

void TFormReImprimirCarregamento::showEvent(QShowEvent *evento)
{
    TFormBase::showEvent(evento);
    if (evento->spontaneous()) return;
    // Cleared before the dataset is opened, because signals from that call can reach
    // acompanharCarregamento, which reads the flag.
    m_impressoNestaAbertura = false;
    m_dm.Abrir(0, 0);
    // The invoiced kind may print from a typed order alone, so its button does not wait for a
    // loading.
    tbReimprimir->setEnabled(m_tipo == TReimpressaoMapa::NotasFiscais || m_dm.MostraCarregamento());
}

void TFormReImprimirCarregamento::tbBuscarClick() { PesquisarReabrir(SQLBuscaReimpressaoMapa(m_tipo, EmpresaAtual), &m_dm.DsCar); }

bool TFormReImprimirCarregamento::tbReimprimirClick()
{
    // 0 stands for no loading: it skips the dispatch test and becomes an empty code in the call.
    const int carregamento = m_dm.MostraCarregamento() ? m_dm.Codigo() : 0;
    if (carregamento > 0 && CarregamentoJaExpedido(carregamento, m_dm.Empresa())) {
        MostrarMensagem(MensagemMapaJaExpedido, tmAdvertencia);
        return false;
    }
    const QString codigo = carregamento > 0 ? QString::number(carregamento) : QString();
    const QString pedido = EditPedido->text().trimmed();
    if (m_tipo == TReimpressaoMapa::NotasFiscais) {
        ImprimirMapaSeparacao(codigo, pedido);
        return true;
    }
    tbBuscar->setEnabled(false);
    tbReimprimir->setEnabled(false);
    tbSair->setEnabled(false);
    // Set before the print, so an attempt that throws also uses up this opening. It must be true
    // before the dataset is closed below, whose signals could otherwise enable the button again.
    m_impressoNestaAbertura = true;
    // The destructor runs after a normal return and after an exception alike, and closes the
    // dataset only once the dispatcher is done. It leaves tbReimprimir disabled on purpose of the
    // flag above.
    struct Reabilitar {
        TFormReImprimirCarregamento *w;
        ~Reabilitar()
        {
            w->tbBuscar->setEnabled(true);
            w->tbSair->setEnabled(true);
            w->Carregamento().Fechar();
        }
    } reabilitar{this};
    // Order 123 goes out as "(123)" here but as plain "123" for the invoiced kind; an empty field
    // stays empty instead of becoming "()".
    ImprimirMapaSeparacao(codigo, pedido.isEmpty() ? QString() : QLatin1Char('(') + pedido + QLatin1Char(')'));
    return true;
}

void TFormReImprimirCarregamento::closeEvent(QCloseEvent *evento)
{
    if (m_dm.MostraCarregamento()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja imprimir o mapa de separação deste carregamento antes de sair?"), tmGravacao);
        // Cancel keeps the window open with its loading. The result of a print chosen with Yes is
        // not looked at, so a refused loading does not stop the closing.
        if (r == mrCancel) {
            evento->ignore();
            return;
        }
        if (r == mrYes) ExecutarTratandoExcecao([this] { tbReimprimirClick(); });
    }
    // After a print of the mapped kind this is a second close of the same dataset.
    m_dm.Fechar();
    TFormBase::closeEvent(evento);
}
