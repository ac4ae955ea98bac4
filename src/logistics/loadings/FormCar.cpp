/*
 * Assembles a loading from orders shown as a tree, then saves, extends, reopens or deletes it, or
 * passes it on to printing. The state lies in m_inserindo, m_editando and m_carcod, the code of
 * the loading shown or 0. A change of state sets these first, then rebuilds m_arvore, then calls
 * preencherArvore and atualizarBotoes, which read them. m_arvore is the source for nodes, marks
 * and totals: the widgets are repainted from it, and user marks go back to it through
 * MarcarDesmarcarNo.
 */
#include "logistics/loadings/FormCar.h"

#include "framework/core/Excecao.h"
#include "framework/business/CarregamentoExcluivel.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/CapacidadeCarregamento.h"
#include "logistics/loadings/ExclusaoCarregamento.h"
#include "logistics/loadings/FormCarNovo.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ListasLogistica.h"
#include "logistics/loadings/ModeloMotorista.h"
#include "logistics/loadings/NumeracaoCarregamento.h"
#include "logistics/maps/MapaSeparacao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormInfoPedidoCorte.h"
#include "sales/invoicing/FormFat.h"
#include "shell/DespachoRotinas.h"
#include "shell/ModeloConfig.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Indexed by a node's imagem in atualizarImagens, so the order of the texts must follow the values
// of that enum.
const char *const kImagensArvore[] = {"- Desmarcado", "- Marcado", "- Recusado"};

QLineEdit *campoMontagem(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// Reads a capacity box, taking comma or point as the decimal mark: "12,5" becomes "12.5" before it
// is parsed. Empty or unreadable text gives no value, which is kept apart from a typed 0;
// perguntarCapacidade passes that difference on, while AtualizarProgresso turns it into 0.
std::optional<Decimal> limiteDigitado(const QLineEdit *e)
{
    Decimal d;
    const QString t = e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || !Decimal::tentarLer(t, d)) return std::nullopt;
    return d;
}

QString totaisTexto(const TTotaisArvore &t)
{
    // Both counts are padded with zeros to five digits, so 7 orders read "00007"; a longer number
    // is shown whole. The three amounts use two decimals.
    return QStringLiteral("Pedidos: %1  Entregas: %2  Valor: %3  Peso: %4  Volume: %5")
        .arg(t.pedidos, 5, 10, QLatin1Char('0'))
        .arg(t.entregas, 5, 10, QLatin1Char('0'))
        .arg(FormatarNumero(QStringLiteral("#,##0.00"), t.valor), FormatarNumero(QStringLiteral("#,##0.00"), t.peso),
             FormatarNumero(QStringLiteral("#,##0.00"), t.volume));
}
} // namespace

TFormCar::TFormCar(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormCar"));
    setWindowTitle(QStringLiteral("MONTAGEM DE CARREGAMENTO [v26.05.29.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImprimir", "&Impr.Mapa", "Imprime o mapa de separação"},
                                           {"tbFaturarCarregamento", "Faturar Carregamento", "Abre o faturamento de carregamentos"}, BotaoSair}));
    LabelCarregamento = new QLabel(this);
    LabelCarregamento->setObjectName(QStringLiteral("LabelCarregamento"));
    LabelNumero = new QLabel(this);
    LabelNumero->setObjectName(QStringLiteral("LabelNumero"));
    LabelData = new QLabel(this);
    LabelData->setObjectName(QStringLiteral("LabelData"));
    LabelSta = new QLabel(this);
    LabelSta->setObjectName(QStringLiteral("LabelSta"));
    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(LabelCarregamento);
    cabecalho->addWidget(new QLabel(QStringLiteral("Número"), this));
    cabecalho->addWidget(LabelNumero);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data"), this));
    cabecalho->addWidget(LabelData);
    cabecalho->addWidget(new QLabel(QStringLiteral("Sta"), this));
    cabecalho->addWidget(LabelSta);
    cabecalho->addStretch(1);
    v->addLayout(cabecalho);
    auto *f = new QFormLayout;
    EditVeiculo = campoMontagem(this, "EditVeiculo");
    EditMotorista = campoMontagem(this, "EditMotorista");
    EditTransportadora = campoMontagem(this, "EditTransportadora");
    EditConferente = campoMontagem(this, "EditConferente");
    EditObs = campoMontagem(this, "EditObs");
    EditCapacidade = campoMontagem(this, "EditCapacidade");
    EditVolume = campoMontagem(this, "EditVolume");
    // the capacity boxes take digits and one decimal comma or point
    for (QLineEdit *e : {EditCapacidade, EditVolume})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*([.,]\\d*)?")), e));
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Capacidade"), this));
    linha->addWidget(EditCapacidade);
    linha->addWidget(new QLabel(QStringLiteral("Volume"), this));
    linha->addWidget(EditVolume);
    // each code with its list button and its description
    const auto lookup = [this](QLineEdit *codigo, const QString &descricao, const QString &lista) {
        // The names of the button and the label come from the box's own name without its first
        // four letters: "EditMotorista" gives "bbMotorista" and "LabelMotorista". A box passed
        // here must therefore be named with the "Edit" prefix.
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        // The parameter refers to a temporary that dies with the calling statement, while the
        // button asks for its query much later, so the lambda keeps its own copy.
        const QString sql = lista;
        h->addWidget(BotaoListaCodigo(this, codigo, QStringLiteral("bb") + codigo->objectName().mid(4), [sql] { return sql; }));
        auto *rotulo = new QLabel(this);
        rotulo->setObjectName(QStringLiteral("Label") + codigo->objectName().mid(4));
        LigarDescricaoCodigo(codigo, rotulo, descricao);
        h->addWidget(rotulo, 1);
        return h;
    };
    // Inserted at position 0 so the vehicle code, button and description stand before the capacity
    // boxes already in this row.
    linha->insertLayout(0, lookup(EditVeiculo, QStringLiteral("select veides, veiplaca from vei where veicod = :0"),
                                  QStringLiteral("select veicod, veides, veiplaca, vei_capacidade, vei_volume from vei where veides like :0"
                                                 " order by veides")));
    f->addRow(QStringLiteral("Veículo"), linha);
    // For driver, carrier and checker alike, the description query and the list query repeat the
    // same joins and conditions, so a typed code and a picked one are held to the same set of
    // partners. A change to one query belongs in the other too.
    f->addRow(QStringLiteral("Motorista"),
              lookup(EditMotorista, QStringLiteral("select parfan from mot join par on motparcod = parcod where parcod = :0 and parsit = 'A'"),
                     QStringLiteral("select parcod, parfan from mot join par on motparcod = parcod where parfan like :0 and parsit = 'A'"
                                    " order by parfan")));
    f->addRow(QStringLiteral("Transportadora"),
              lookup(EditTransportadora,
                     QStringLiteral("select parfan from forn join par on forparcod = parcod where parcod = :0 and parsit = 'A' and fortforcod = 'TR'"),
                     QStringLiteral("select parcod, parfan from forn join par on forparcod = parcod where parfan like :0 and parsit = 'A'"
                                    " and fortforcod = 'TR' order by parfan")));
    f->addRow(QStringLiteral("Conferente"),
              lookup(EditConferente,
                     QStringLiteral("select parfan from conferente join par on conferenteparcod = parcod where parcod = :0 and parsit = 'A'"),
                     QStringLiteral("select parcod, parfan as \"Fantasia\" from conferente join par on conferenteparcod = parcod"
                                    " where parfan like :0 and parsit = 'A' order by parfan")));
    f->addRow(QStringLiteral("Obs"), EditObs);
    v->addLayout(f);
    Prgss = new QProgressBar(this);
    Prgss->setObjectName(QStringLiteral("Prgss"));
    Prgss->setRange(0, 100);
    v->addWidget(Prgss);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter see the Space key before the tree handles it.
    TreeView1->installEventFilter(this);
    v->addWidget(TreeView1, 1);
    LabelTotais = new QLabel(this);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    LabelLivres = new QLabel(this);
    LabelLivres->setObjectName(QStringLiteral("LabelLivres"));
    LabelNo = new QLabel(this);
    LabelNo->setObjectName(QStringLiteral("LabelNo"));
    LabelQtdeClientes = new QLabel(this);
    LabelQtdeClientes->setObjectName(QStringLiteral("LabelQtdeClientes"));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(LabelNo, 1);
    rodape->addWidget(new QLabel(QStringLiteral("Qtde Clientes:"), this));
    rodape->addWidget(LabelQtdeClientes);
    v->addLayout(rodape);
    v->addWidget(LabelTotais);
    v->addWidget(LabelLivres);
    resize(1000, 680);

    LigarBotoesBarra(this, {{"tbGravar", &TFormCar::tbGravarClick}, {"tbExcluir", &TFormCar::tbExcluirClick},
                            {"tbAlterar", &TFormCar::tbAlterarClick}, {"tbBuscar", &TFormCar::tbBuscarClick},
                            {"tbImprimir", &TFormCar::tbImprimirClick}, {"tbFaturarCarregamento", &TFormCar::tbFaturarCarregamentoClick}});
    connect(BotaoBarra(this, QStringLiteral("tbNovo")), &QToolButton::clicked, this, [this] { NovoComFiltro(); });
    // saving makes a new loading (insert) or extends the one being altered (alter): the button
    // follows either right and the handler asks for the one it needs; invoicing opens its own
    // routine, under its own key
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Gravar);
    declararSemGravacao(BotaoBarra(this, QStringLiteral("tbFaturarCarregamento")));
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { MarcarDesmarcarNo(item); });
    // a click on a node's check box marks it as the double click does; outside insert and edit
    // (or on a refused order) the box goes back to what the tree holds
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int coluna) {
        // itemChanged fires for any change of an item, including the texts, colours and boxes this
        // form paints itself. The flag keeps those from being taken for user clicks, which would
        // flip marks while painting.
        if (m_pintandoMarcas || coluna != 0 || !item) return;
        const int i = item->data(0, Qt::UserRole).toInt();
        if (i < 0 || i >= m_arvore.nos().size()) return;
        const bool marcadoNaArvore = m_arvore.nos()[i].imagem == TArvoreCarregamento::Marcado;
        // If the box already agrees with the tree, something other than the mark has changed.
        // Example: on an unmarked node a click makes the box checked, the two differ, and the code
        // goes on to mark it.
        if ((item->checkState(0) == Qt::Checked) == marcadoNaArvore) return;
        if (m_inserindo || m_editando) MarcarDesmarcarNo(item);
        else atualizarImagens();
    });
    // the selected node's totals, as listed
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // Without a current item, as after the tree is cleared, the index is -1 and the label is
        // hidden.
        const int i = item ? item->data(0, Qt::UserRole).toInt() : -1;
        LabelNo->setVisible(i >= 0 && i < m_arvore.nos().size());
        // isVisibleTo reads the result of the line above even while the window itself is not on
        // screen, where isVisible would be false. It also guards the index into the nodes.
        if (LabelNo->isVisibleTo(this)) LabelNo->setText(totaisTexto(m_arvore.nos()[i].totais));
    });
    connect(EditCapacidade, &QLineEdit::textChanged, this, [this] { AtualizarProgresso(); });
    connect(EditVolume, &QLineEdit::textChanged, this, [this] { AtualizarProgresso(); });
    // Choosing a vehicle replaces both limits with the vehicle's own, and each setText runs
    // AtualizarProgresso through textChanged. When no vehicle is found the list is empty and the
    // boxes keep what they had.
    connect(EditVeiculo, &QLineEdit::editingFinished, this, [this] {
        const QVariantList c = SelecionarValor(QStringLiteral("select coalesce(vei_capacidade,0), coalesce(vei_volume,0) from vei where veicod = :0"),
                                               EditVeiculo->text().trimmed().toInt())
                                   .toList();
        if (!c.isEmpty()) {
            EditCapacidade->setText(ValorTexto(c.value(0)));
            EditVolume->setText(ValorTexto(c.value(1)));
        }
    });
    // An empty reason means the driver is accepted. The box is cleared before the message because
    // a message window takes the focus, which can raise editingFinished again; by then the refused
    // code is no longer there.
    connect(EditMotorista, &QLineEdit::editingFinished, this, [this] {
        const QString motivo = ValidarMotoristaCarregamento(EditMotorista->text().trimmed().toInt(), ModeloConfig::BloqueioMotoristaEfetivacaoPendente(), true);
        if (motivo.isEmpty()) return;
        EditMotorista->clear();
        MostrarMensagem(motivo, tmAdvertencia);
    });
    // Sets the starting state of the bar, so it has to come after the bar has been built.
    atualizarBotoes();
}

bool TFormCar::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true consumes the key. If it went on, the tree would also toggle the check box,
    // itemChanged would see a difference, and the node would be marked a second time, undoing the
    // first.
    if (objeto == TreeView1 && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        MarcarDesmarcarNo(TreeView1->currentItem());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// The right is asked before the filter window opens, so a user without it is not made to fill one
// in. True means the filter was accepted; tbNovoClick may still have stopped for lack of available
// orders.
bool TFormCar::NovoComFiltro()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    TFormCarNovo filtro(this);
    if (filtro.exec() != QDialog::Accepted) return false;
    // Starts from a copy of the last filter, so whatever PreencherFiltro leaves alone carries over
    // and a cancelled dialog changes nothing.
    TFiltroMontagem f = m_filtro;
    filtro.PreencherFiltro(f);
    tbNovoClick(f);
    return true;
}

// Starts a new loading with the last filter, without showing the filter window.
void TFormCar::tbNovoClick()
{
    TFiltroMontagem f = m_filtro;
    tbNovoClick(f);
}

// Checks availability before any state changes, so a warning leaves the tree and the buttons as
// they were. The filter itself is already stored by then and serves the next start.
void TFormCar::tbNovoClick(const TFiltroMontagem &filtro)
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_filtro = filtro;
    // Company and user come from the session, whatever the filter passed in held.
    m_filtro.empresaAtual = EmpresaAtual;
    m_filtro.usuario = ParceiroUsuarioLogado;
    const TDisponibilidadeMontagem d = VerificarDisponibilidadeMontagem(m_filtro);
    if (!d.aviso().isEmpty()) {
        MostrarMensagem(d.aviso(), tmAdvertencia);
        return;
    }
    if (!d.informacaoBloqueados().isEmpty()) MostrarMensagem(d.informacaoBloqueados(), tmInformacao);
    // Both are set before the tree is filled, because the totals and labels depend on them. Code 0
    // is also how Desistir tells a new loading from one being altered.
    m_inserindo = true;
    m_carcod = 0;
    m_arvore.montar(PedidosArvoreCarregamento(m_filtro));
    preencherArvore();
    atualizarBotoes();
}

void TFormCar::tbBuscarClick()
{
    if (m_inserindo || m_editando) return;
    // ":0" the pattern, ":1" the company; mapped loadings only when the company lets them be excluded
    QString sql = QStringLiteral("select carcod, carempparcod, carnum as \"Numero\", cast(to_char(carcadhorario, 'dd/mm/yyyy') as varchar) as \"Cadastro\","
                                 " carsta, carobs as \"Observacao\", pardes as \"motorista\", veides as \"veiculo\" from car"
                                 " left join vei on veicod = carveicod left join par on carmotparcod = parcod"
                                 " where cast(carcod as varchar(20)) like :0 and carsta <> 'EX' and carempparcod = :1");
    if (ValorTexto(SelecionarValor(QStringLiteral("select confexccarmap from conf where confempparcod = :0"), EmpresaAtual)).trimmed() !=
        QLatin1String("S"))
        sql += QStringLiteral(" and carsta <> 'MP'");
    // Added last, since the optional condition above still belongs to the where clause.
    sql += QStringLiteral(" order by carcod");
    // This box is not shown; it is where the search leaves the chosen code. The company in the
    // final list fills ":1".
    QLineEdit escolhido;
    if (PesquisarCodigoSemFonte({&escolhido}, {}, sql, false, true, true, {EmpresaAtual})) AbrirCarregamento(escolhido.text().toInt());
}

void TFormCar::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_inserindo || m_editando || m_carcod <= 0) return;
    // Asked again although the button was already set by the same test: the loading may have been
    // mapped or invoiced by someone else since it was opened.
    if (!CarregamentoExcluivel(m_carcod, EmpresaAtual)) {
        MostrarMensagem(QStringLiteral("Este carregamento não pode ser alterado porque já foi mapeado e/ou faturado!"), tmInformacao);
        return;
    }
    // the free candidates, unmarked; the loading's own orders stay in it
    m_filtro.empresaAtual = EmpresaAtual;
    m_filtro.usuario = ParceiroUsuarioLogado;
    // m_carcod keeps its value, so saving adds to this loading and giving up can reopen it.
    m_editando = true;
    m_arvore.montar(PedidosArvoreCarregamento(m_filtro));
    preencherArvore();
    atualizarBotoes();
}

// Gives up after a confirmation. While altering, m_carcod is above 0 and the loading is read again
// from the database, which drops the marks; while inserting it is 0, so the tree is simply
// emptied.
void TFormCar::Desistir()
{
    if (!m_inserindo && !m_editando) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
    const int carcod = m_carcod;
    m_editando = false;
    if (carcod > 0) {
        AbrirCarregamento(carcod);
        return;
    }
    m_inserindo = false;
    m_arvore.limpar();
    preencherArvore();
    atualizarBotoes();
}

void TFormCar::keyPressEvent(QKeyEvent *evento)
{
    // While a loading is being assembled, Escape stops here whatever the user answers, so the base
    // class does not act on it as well.
    if (evento->key() == Qt::Key_Escape && (m_inserindo || m_editando)) {
        Desistir();
        return;
    }
    TFormBase::keyPressEvent(evento);
}

// Shows a stored loading and is also how a successful save or an abandoned change ends. Both flags
// are lowered first, because the refresh calls below choose labels and buttons by them.
void TFormCar::AbrirCarregamento(int carcod)
{
    m_inserindo = false;
    m_editando = false;
    m_carcod = carcod;
    m_arvore.montar(PedidosArvoreCarregamento(m_filtro, carcod), carcod);
    preencherArvore();
    atualizarBotoes();
}

// Rebuilds the widget tree from m_arvore. Each item stores its node's index in UserRole, which the
// click, selection and paint code uses to get back to the node, so this must run after every
// rebuild or clearing of m_arvore.
void TFormCar::preencherArvore()
{
    m_pintandoMarcas = true;
    TreeView1->clear();
    // the rows listed; the node labels wait for the first node chosen
    // the customers of the orders listed, each once, as a whole number
    QSet<int> clientes;
    // Customers 10, 10 and 12 count as 2.
    for (const TPedidoArvore &p : m_arvore.pedidos()) clientes.insert(p.cliente);
    LabelQtdeClientes->setText(FormatarNumero(QStringLiteral("#,##0"), Decimal(int(clientes.size()))));
    LabelNo->hide();
    QList<QTreeWidgetItem *> itens;
    for (int i = 0; i < m_arvore.nos().size(); ++i) {
        const auto &n = m_arvore.nos()[i];
        // A negative pai makes a top-level item. Otherwise the parent is looked up among the items
        // made so far, so a parent must come before its children in the node list. With pai 0 the
        // item goes under the first one.
        auto *item = n.pai < 0 ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(itens[n.pai]);
        item->setText(0, n.texto);
        item->setData(0, Qt::UserRole, i);
        itens << item;
    }
    TreeView1->expandAll();
    // The flag is a plain switch, not a counter: atualizarImagens raises and lowers it again for
    // its own painting.
    m_pintandoMarcas = false;
    atualizarImagens();
}

// Repaints every item, not just the one clicked, so that whatever nodes m_arvore changed are
// shown. Colour and box are both derived from imagem: a refused node is red and unchecked. The
// totals follow, as marks decide them.
void TFormCar::atualizarImagens()
{
    m_pintandoMarcas = true;
    QTreeWidgetItemIterator it(TreeView1);
    for (; *it; ++it) {
        const int i = (*it)->data(0, Qt::UserRole).toInt();
        (*it)->setData(0, Qt::UserRole + 1, int(m_arvore.nos()[i].imagem));
        (*it)->setToolTip(0, QString::fromUtf8(kImagensArvore[m_arvore.nos()[i].imagem]));
        (*it)->setCheckState(0, m_arvore.nos()[i].imagem == TArvoreCarregamento::Marcado ? Qt::Checked : Qt::Unchecked);
        (*it)->setForeground(0, m_arvore.nos()[i].imagem == TArvoreCarregamento::Recusado ? QBrush(Qt::red) : QBrush());
    }
    m_pintandoMarcas = false;
    atualizarTotais();
}

void TFormCar::atualizarTotais()
{
    LabelTotais->setText(QStringLiteral("Carregamento - ") + totaisTexto(m_arvore.totaisCarregamento()));
    LabelLivres->setText(QStringLiteral("Totalização de Pedidos Livres - ") + totaisTexto(m_arvore.totaisLivres()));
    LabelLivres->setVisible(m_inserindo || m_editando);
    LabelCarregamento->setText(m_carcod > 0 ? QStringLiteral("Código: ") + CodigoCarregamentoTexto(m_carcod) : QString());
    // Number, date and status are read from the database at each refresh. With no loading shown
    // the list stays empty, and value() then yields an empty variant instead of reading out of
    // range, so the three labels need no case of their own.
    const QVariantList c = m_carcod > 0 ? SelecionarValor(QStringLiteral("select carnum, to_char(carcadhorario, 'dd/mm/yyyy hh24:mi:ss'), carsta"
                                                                         " from car where carcod = :0 and carempparcod = :1"),
                                                          QVariantList{m_carcod, EmpresaAtual})
                                              .toList()
                                        : QVariantList();
    LabelNumero->setText(ValorTexto(c.value(0)).trimmed());
    LabelData->setText(ValorTexto(c.value(1)).trimmed());
    LabelSta->setText(ValorTexto(c.value(2)).trimmed());
    // the capacity boxes: enabled and white while a loading is shown or being assembled, grey otherwise
    const bool caixas = m_carcod > 0 || m_inserindo || m_editando;
    for (QLineEdit *e : {EditCapacidade, EditVolume}) {
        e->setEnabled(caixas);
        e->setStyleSheet(caixas ? QString() : QStringLiteral("background-color: #d4d0c8"));
    }
    // Marks change weight and volume without touching the capacity boxes, so the bar has to be
    // refreshed from here too.
    AtualizarProgresso();
}

void TFormCar::AtualizarProgresso()
{
    const TTotaisArvore &t = m_arvore.totaisCarregamento();
    // A missing limit counts as 0 here. The result is held to 0..100 because QProgressBar ignores
    // a value outside its range: at 130 the bar would stay at its former position, while clamped
    // it shows full.
    Prgss->setValue(qBound(0, ProgressoCapacidade(t.peso, limiteDigitado(EditCapacidade).value_or(Decimal(0)), t.volume,
                                                  limiteDigitado(EditVolume).value_or(Decimal(0))),
                           100));
}

// Derives the buttons from the three state fields, so it must be called after each change to them.
// While assembling, save is on and new, search, alter, delete, print and invoice are off; with a
// loading shown it is the reverse, with alter and delete also depending on the database.
void TFormCar::atualizarBotoes()
{
    const bool alterando = m_inserindo || m_editando;
    // alter and delete only while the loading can still be excluded (not mapped nor invoiced)
    const bool excluivel = !alterando && m_carcod > 0 && CarregamentoExcluivel(m_carcod, EmpresaAtual);
    BotaoBarra(this, QStringLiteral("tbNovo"))->setEnabled(!alterando);
    BotaoBarra(this, QStringLiteral("tbBuscar"))->setEnabled(!alterando);
    BotaoBarra(this, QStringLiteral("tbGravar"))->setEnabled(alterando);
    BotaoBarra(this, QStringLiteral("tbAlterar"))->setEnabled(excluivel);
    BotaoBarra(this, QStringLiteral("tbExcluir"))->setEnabled(excluivel);
    BotaoBarra(this, QStringLiteral("tbImprimir"))->setEnabled(!alterando && m_carcod > 0);
    BotaoBarra(this, QStringLiteral("tbFaturarCarregamento"))->setEnabled(!alterando);
    if (alterando) MostrarEstadoCadastro(this, m_inserindo ? EstadoDataSet::Insercao : EstadoDataSet::Edicao);
    else DefinirTextoPainel(this, 1, QString());
}

// Common end of the double click, the Space key and the check box. A null item, as when Space is
// pressed with no current node, is ignored, and so is any call outside insert and edit.
void TFormCar::MarcarDesmarcarNo(QTreeWidgetItem *item)
{
    if (!item || (!m_inserindo && !m_editando)) return;
    m_arvore.marcarDesmarcar(item->data(0, Qt::UserRole).toInt());
    atualizarImagens();
}

// Compares the marked weight and volume with the typed limits and asks once for each that raises a
// notice. Weight comes first; any answer but yes stops the save, and a refusal on weight means
// volume is not asked about.
bool TFormCar::perguntarCapacidade()
{
    const TTotaisArvore &t = m_arvore.totaisCarregamento();
    const std::pair<TGrandezaCapacidade, TAvisoCapacidade> testes[] = {
        {TGrandezaCapacidade::Peso, AvaliarCapacidade(t.peso, limiteDigitado(EditCapacidade))},
        {TGrandezaCapacidade::Volume, AvaliarCapacidade(t.volume, limiteDigitado(EditVolume))}};
    for (const auto &[grandeza, aviso] : testes)
        if (aviso != TAvisoCapacidade::Nenhum && MostrarMensagem(PerguntaCapacidade(grandeza, aviso), tmConfirmacao) != mrYes) return false;
    return true;
}

// Runs the checks from cheapest to most intrusive: right, state, an order marked, cuts, capacity.
// After that it takes one of two paths, adding orders to the open loading or creating a new one.
// Nothing is written before the last question is answered.
void TFormCar::tbGravarClick()
{
    if (!exigirDireito(m_editando ? TDireito::Alterar : TDireito::Incluir)) return;
    if (!m_inserindo && !m_editando) return;
    // Applies to a new loading; when altering, the loading already has orders of its own, which
    // are not in this tree.
    if (m_inserindo && m_arvore.totaisCarregamento().pedidos <= 0) {
        MostrarMensagem(QStringLiteral("O carregamento deve ter ao menos um pedido marcado!"), tmAdvertencia);
        return;
    }
    // the marked orders with cuts are shown first; anything but "Sim" ends the save quietly
    if (!TFormInfoPedidoCorte::ConfirmarCortes(m_arvore.pedidosNovosMarcados(), this)) return;
    if (!perguntarCapacidade()) return;
    if (m_editando) {
        // An alteration adds orders, so company, user and the newly marked orders are filled in.
        // The header boxes are read on the insert path below.
        TDadosCarregamento d;
        d.empresa = EmpresaAtual;
        d.usuario = ParceiroUsuarioLogado;
        d.pedidos = m_arvore.pedidosNovosMarcados();
        try {
            {
                // The inner block ends the wait window before the tree is reloaded. On an
                // exception it is also destroyed before the catch runs, so it does not overlap the
                // message.
                TAguardeProcessando aguarde;   // "Processando Dados" while the save runs
                TGravacaoCarregamento().incluirPedidos(m_carcod, d);
            }
            // Reopening reads the loading back with its added orders and leaves edit mode.
            AbrirCarregamento(m_carcod);
        } catch (const ErroPedidosIndisponiveis &e) {
            // The orders named by the error are refused in the tree and repainted before the
            // message appears, so the user sees which ones they are. The form stays in edit mode
            // with the tree kept, and the save can be tried again.
            for (int p : e.pedidos()) m_arvore.recusar(p);
            atualizarImagens();
            MostrarMensagem(e.mensagem(), tmInformacao);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        return;
    }
    TDadosCarregamento d;
    d.empresa = EmpresaAtual;
    d.usuario = ParceiroUsuarioLogado;
    // Empty or non-numeric codes become 0.
    d.veiculo = EditVeiculo->text().trimmed().toInt();
    d.motorista = EditMotorista->text().trimmed().toInt();
    d.transportadora = EditTransportadora->text().trimmed().toInt();
    d.conferente = EditConferente->text().trimmed().toInt();
    d.obs = EditObs->text();
    d.pedidos = m_arvore.pedidosNovosMarcados();
    try {
        // Declared outside the inner block because the code must outlive the wait window.
        int carcod = 0;
        {
            TAguardeProcessando aguarde;   // "Processando Dados" while the save runs
            carcod = TGravacaoCarregamento().gravar(d).carcod;
        }
        // Showing the new loading ends insert mode and brings in the number, date and status from
        // the database. It is not reached when the save throws, so the assembled tree survives a
        // failure.
        AbrirCarregamento(carcod);
    } catch (const ErroPedidosIndisponiveis &e) {
        for (int p : e.pedidos()) m_arvore.recusar(p);
        atualizarImagens();
        MostrarMensagem(e.mensagem(), tmInformacao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Asks for the right, a loading at rest, no other deletion with a reason still open, and a loading
// that can still be excluded, in that order; each failed test leaves everything unchanged.
void TFormCar::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_carcod <= 0 || m_inserindo || m_editando) return;
    if (ExclusaoComMotivoAberta()) {
        MostrarMensagem(QStringLiteral("Apenas uma exclusão com motivo pode ser efetuada por vez!"), tmAdvertencia);
        return;
    }
    if (!CarregamentoExcluivel(m_carcod, EmpresaAtual)) {
        MostrarMensagem(QStringLiteral("Este carregamento não pode ser excluído porque já foi mapeado e/ou faturado!"), tmInformacao);
        return;
    }
    if (ConfirmarExclusao(this, QStringLiteral("formcar"), DocumentoExclusao{EmpresaAtual, m_carcod})) {
        // Reset before the refresh: the labels, capacity boxes and buttons all take m_carcod 0 as
        // nothing shown.
        m_carcod = 0;
        m_arvore.limpar();
        preencherArvore();
        atualizarBotoes();
    }
}

void TFormCar::tbImprimirClick()
{
    // Without an open loading, or with one whose tree lists no orders, there is nothing to map and
    // the call ends silently.
    if (m_carcod <= 0 || m_arvore.pedidos().isEmpty()) return;
    ImprimirMapaCarregamentoGerenciador(m_carcod);
}

// the invoicing window is raised or made whatever order windows are open: the menu's guard is
// the menu's
void TFormCar::tbFaturarCarregamentoClick()
{
    // An Excecao is shown here as a warning, because exceptions must not travel out of a handler
    // into Qt's event loop.
    try {
        AbrirFaturamentoCarregamento();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
