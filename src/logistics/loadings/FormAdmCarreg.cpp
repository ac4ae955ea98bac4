/*
 * Lets the user filter invoices, mark some of them and apply a carrier, driver, vehicle or loading
 * to the marked ones. A search fills m_notas and the grid in the same order and resets m_marcadas,
 * so one row index addresses all three; marking and totals rely on this. Applying gathers the
 * marked invoices' codes and the apply boxes into one request, then empties the list, so a new
 * search comes before the next change. The filter combos are turned into enum values by position,
 * which ties their item order to TFiltroAdmCarreg.
 */
#include "logistics/loadings/FormAdmCarreg.h"

#include "logistics/loadings/ListasLogistica.h"

#include "framework/grid/BuscaColuna.h"
#include "framework/forms/Ajuda.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Doubles as state: MarcarTodos compares the header's text with it to choose between marking and
// unmarking.
const QString kMarcaAdm = QStringLiteral("X");

// Names passed here start with the four letters "Edit", which the constructor cuts off to name the
// matching button and label.
QLineEdit *campoAdm(QWidget *pai, const char *nome)
{
    QLineEdit *e = CriarEditNomeado(pai, QString::fromLatin1(nome));
    e->setMaximumWidth(90);
    return e;
}

QCheckBox *caixaAdm(QWidget *pai, const char *nome, const QString &texto, bool marcada = false)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

// Empty or non-numeric text gives 0, because toInt returns 0 when it fails; the filter and the
// apply request receive that 0 for a box left blank.
int codigoAdm(const QLineEdit *e) { return e->text().trimmed().toInt(); }
} // namespace

// Builds the filters, grid, totals and apply box, then connects them. Signals are connected last,
// so the initial values set above trigger none of these handlers.
TFormAdmCarreg::TFormAdmCarreg(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAdmCarreg"));
    setWindowTitle(QStringLiteral("Administração de Carregamentos [v19.04.02.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbBuscar", "&Selecionar", "Seleciona as notas"}, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    // Today comes from the database session and not from the workstation's clock; one read serves
    // the three date boxes, so they start on the same day.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto *g = new QGridLayout(filtros);
    EditVeiculo = campoAdm(this, "EditVeiculo");
    EditTransportadora = campoAdm(this, "EditTransportadora");
    EditMotorista = campoAdm(this, "EditMotorista");
    EditNota = campoAdm(this, "EditNota");
    EditRCA = campoAdm(this, "EditRCA");
    EditPedido = campoAdm(this, "EditPedido");
    EditOperacao = campoAdm(this, "EditOperacao");
    EditCliente = campoAdm(this, "EditCliente");
    EditCarregamento = campoAdm(this, "EditCarregamento");
    // The order here must match the lookups array below, since the loop takes both by the same
    // index.
    const QList<QPair<QString, QLineEdit *>> campos{{QStringLiteral("Veículo"), EditVeiculo},     {QStringLiteral("Transportadora"), EditTransportadora},
                                                    {QStringLiteral("Motorista"), EditMotorista}, {QStringLiteral("Nota"), EditNota},
                                                    {QStringLiteral("R.C.A."), EditRCA},          {QStringLiteral("Pedido"), EditPedido},
                                                    {QStringLiteral("Operação de NF"), EditOperacao}, {QStringLiteral("Cliente"), EditCliente},
                                                    {QStringLiteral("Carregamento"), EditCarregamento}};
    // each code box with its list button and its description (Part of the filters' lookups)
    const QString descricaoVeiculo = QStringLiteral("select veides, 'Capacidade: ' || coalesce(vei_capacidade, 0),"
                                                    " 'Volume Total: ' || coalesce(vei_volume, 0) from vei where veicod = :0");
    const QString descricaoTransportadora =
        QStringLiteral("select pardes from forn join par on forparcod = parcod and parsit = 'A' and fortforcod = 'TR' and parcod = :0");
    const QString descricaoMotorista = QStringLiteral("select pardes from par where parcod = :0 and parsit = 'A'");
    // ":0" first, the company (":1") after it
    const QString operacoes = QStringLiteral("select opnfcod, opnfdes || ' - ' || coalesce(opnfsta, '') as \"Descrição\" from opnf"
                                             " where opnfdes || ' - ' || coalesce(opnfsta, '') like :0 and opnfsit = 'A' and opnfnat = 'S'"
                                             " and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1) order by 2");
    struct TLookupAdm {
        QString descricao, lista;
        bool empresa = false;   // the list binds the company after the pattern
    };
    // Row by row the partner of campos. The empty entries at 3 and 5 belong to Nota and Pedido,
    // which get no list and no description. Entry 8 is used again by the loading box of the apply
    // group, so moving it means changing that index too.
    const TLookupAdm lookups[] = {
        {descricaoVeiculo, SQLListaVeiculo()},
        {descricaoTransportadora, SQLListaTransportadora()},
        {descricaoMotorista, SQLListaMotorista()},
        {QString(), QString()},
        {QStringLiteral("select pardes from par join rca on rcaparcod = parcod where parcod = :0"),
         QStringLiteral("select parcod, pardes as \"Pardes\" from par join rca on rcaparcod = parcod where pardes like :0"
                        " order by pardes")},
        {QString(), QString()},
        {QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 and opnfsit = 'A' and opnfnat = 'S'"
                        " and exists (select 1 from eol where eolopnfcod = opnfcod and eolempparcod = :1)"),
         operacoes, true},
        {QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod = :0"),
         QStringLiteral("select parcod, pardes as \"Pardes\" from par join cli on cliparcod = parcod where pardes like :0"
                        " order by pardes")},
        {QStringLiteral("select pardes as \"Motorista\" from nf join car on nfcarcod = carcod left join par on carparcod = parcod"
                        " where carcod = :0 limit 1"),
         QStringLiteral("select nfcarcod, carempparcod as \"Empresa\", carnum as \"Numero\", pardes as \"Motorista\""
                        " from nf join car on nfcarcod = carcod left join par on carparcod = parcod where cast(carcod as varchar(254)) like :0"
                        " group by nfcarcod, carempparcod, carnum, pardes order by nfcarcod desc")},
    };
    for (int i = 0; i < campos.size(); ++i) {
        // Three fields to a row, each taking a label column and an editor column. Field 7 goes to
        // row 2, with its label in column 2 and its editor in column 3.
        g->addWidget(new QLabel(campos.at(i).first, this), i / 3, (i % 3) * 2);
        auto *h = new QHBoxLayout;
        QLineEdit *codigo = campos.at(i).second;
        h->addWidget(codigo);
        const TLookupAdm &l = lookups[i];
        if (!l.lista.isEmpty()) {
            // The text is copied into the callback because lookups is local to the constructor,
            // while the button asks for the list later.
            const QString lista = l.lista;
            // The button is named after its box: EditVeiculo loses four letters and gives
            // bbVeiculo. When the query needs the company, the callback reads EmpresaAtual at the
            // time of use; otherwise an empty function stands for no extra parameter.
            auto *botao = BotaoListaCodigo(this, codigo, QStringLiteral("bb") + codigo->objectName().mid(4), [lista] { return lista; },
                                           l.empresa ? std::function<QVariantList()>([] { return QVariantList{EmpresaAtual}; })
                                                     : std::function<QVariantList()>());
            h->addWidget(botao);
            auto *descricao = new QLabel(this);
            descricao->setObjectName(QStringLiteral("Label") + codigo->objectName().mid(4));
            descricao->setMinimumWidth(120);
            // Has to bind the company under the same condition as the list, because the
            // operation's description query also uses ":1".
            LigarDescricaoCodigo(codigo, descricao, l.descricao,
                                 l.empresa ? std::function<QVariantList()>([] { return QVariantList{EmpresaAtual}; })
                                           : std::function<QVariantList()>());
            h->addWidget(descricao, 1);
        }
        g->addLayout(h, i / 3, (i % 3) * 2 + 1);
    }
    DataDe = new QDateEdit(hoje, this);
    DataAte = new QDateEdit(hoje, this);
    DataCarregamento = new QDateEdit(hoje, this);
    DataDe->setObjectName(QStringLiteral("DataDe"));
    DataAte->setObjectName(QStringLiteral("DataAte"));
    DataCarregamento->setObjectName(QStringLiteral("DataCarregamento"));
    cbQualquerData = caixaAdm(this, "cbQualquerData", QStringLiteral("Qualquer Data"));
    // Starts checked, unlike cbQualquerData: the window opens filtering invoices from today to
    // today but leaves the loading's date out of the filter.
    cbQualquerDataCar = caixaAdm(this, "cbQualquerDataCar", QStringLiteral("Qualquer Data"), true);
    cbSemCar = caixaAdm(this, "cbSemCar", QStringLiteral("Sem Carregamento"));
    cbDecrescente = caixaAdm(this, "cbDecrescente", QStringLiteral("Decrescente"));
    ComboData = new QComboBox(this);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // tbBuscarClick casts the current index to TFiltroAdmCarreg::Data, so items may only be added
    // or moved together with that enum. The same holds for ComboOrdem and ComboNatureza with
    // theirs.
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")});
    ComboOrdem = new QComboBox(this);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    ComboOrdem->addItems({QStringLiteral("Carregamento"), QStringLiteral("Parceiro"), QStringLiteral("Número"), QStringLiteral("Série")});
    ComboNatureza = new QComboBox(this);
    ComboNatureza->setObjectName(QStringLiteral("ComboNatureza"));
    ComboNatureza->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Todas")});
    // Index 1 is "Saída", so outgoing invoices are the initial choice.
    ComboNatureza->setCurrentIndex(1);
    auto *datas = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Data das Notas"), this), DataDe, DataAte, cbQualquerData, ComboData,
                                                       new QLabel(QStringLiteral("Data do Carregamento"), this), DataCarregamento, cbQualquerDataCar})
        datas->addWidget(w);
    // The nine code fields fill grid rows 0 to 2, so the dates go to row 3 and the ordering to row
    // 4, each across all six columns. A tenth field would run into this row.
    g->addLayout(datas, 3, 0, 1, 6);
    auto *ordem = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{cbSemCar, new QLabel(QStringLiteral("Ordenação"), this), ComboOrdem, cbDecrescente,
                                                       new QLabel(QStringLiteral("Natureza"), this), ComboNatureza})
        ordem->addWidget(w);
    ordem->addStretch();
    g->addLayout(ordem, 4, 0, 1, 6);
    v->addWidget(filtros);
    // The 15 columns follow the order of the texts built in tbBuscarClick. Column 0 has no title
    // because it holds the mark, and its header shows the state of marking all.
    GradeNotas = new QTableWidget(0, 15, this);
    GradeNotas->setObjectName(QStringLiteral("GradeNotas"));
    GradeNotas->setHorizontalHeaderLabels({QString(), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Carreg."),
                                           QStringLiteral("Cliente"), QStringLiteral("Razão"), QStringLiteral("Fantasia"), QStringLiteral("Endereço"),
                                           QStringLiteral("Dt. Emissão"), QStringLiteral("Opnf"), QStringLiteral("."), QStringLiteral("Valor"),
                                           QStringLiteral("Pedido"), QStringLiteral("Município"), QStringLiteral("UF")});
    GradeNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(GradeNotas, 1);
    auto *totais = new QHBoxLayout;
    LabelQtde = new QLabel(this);
    LabelValor = new QLabel(this);
    LabelPeso = new QLabel(this);
    LabelVolume = new QLabel(this);
    for (QLabel *l : {LabelQtde, LabelValor, LabelPeso, LabelVolume}) totais->addWidget(l);
    totais->addStretch();
    v->addLayout(totais);
    auto *aplicar = new QGroupBox(QStringLiteral("Aplicar"), this);
    auto *a = new QHBoxLayout(aplicar);
    EditAplTransportadora = campoAdm(this, "EditAplTransportadora");
    EditAplMotorista = campoAdm(this, "EditAplMotorista");
    EditAplVeiculo = campoAdm(this, "EditAplVeiculo");
    EditAplCarregamento = campoAdm(this, "EditAplCarregamento");
    cbApagaCar = caixaAdm(this, "cbApagaCar", QStringLiteral("Sem Carregamento"));
    cbNovoCarregamento = caixaAdm(this, "cbNovoCarregamento", QStringLiteral("Criar Novo Carregamento"));
    bbAplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
    bbAplicar->setObjectName(QStringLiteral("bbAplicar"));
    // gives the marked invoices another carrier, driver, vehicle or loading
    protegerAcao(bbAplicar, TDireito::Alterar);
    // Gives an apply box its list button and description label, returned in that order for the
    // layout below. The company isn't bound here, so a query passed in may use only ":0".
    const auto aplicado = [this](QLineEdit *codigo, std::function<QString()> lista, const QString &descricao) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label") + codigo->objectName().mid(4));
        LigarDescricaoCodigo(codigo, l, descricao);
        return std::pair<QWidget *, QWidget *>{BotaoListaCodigo(this, codigo, QStringLiteral("bb") + codigo->objectName().mid(4), lista), l};
    };
    const auto transp = aplicado(EditAplTransportadora, SQLListaTransportadora, descricaoTransportadora);
    const auto mot = aplicado(EditAplMotorista, SQLListaMotorista, descricaoMotorista);
    const auto vei = aplicado(EditAplVeiculo, SQLListaVeiculo, QStringLiteral("select veides from vei where veicod = :0"));
    // The list is captured by value, as lookups no longer exists when the button is pressed.
    const auto car = aplicado(EditAplCarregamento, [lista = lookups[8].lista] { return lista; }, lookups[8].descricao);
    for (QWidget *w : std::initializer_list<QWidget *>{new QLabel(QStringLiteral("Transportadora"), this), EditAplTransportadora, transp.first,
                                                       transp.second, new QLabel(QStringLiteral("Motorista"), this), EditAplMotorista, mot.first,
                                                       mot.second, new QLabel(QStringLiteral("Veículo"), this), EditAplVeiculo, vei.first, vei.second,
                                                       new QLabel(QStringLiteral("Código"), this), EditAplCarregamento, car.first, car.second,
                                                       cbApagaCar, cbNovoCarregamento, bbAplicar})
        a->addWidget(w);
    v->addWidget(aplicar);
    resize(1200, 690);

    // Exceptions are handled inside the slot, because Qt doesn't support letting them escape
    // through a signal's delivery.
    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbBuscarClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(bbAplicar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbAplicarClick(); }); });
    // The two boxes exclude each other. Qt emits clicked for the user's click but not for
    // setChecked, so unchecking the other box doesn't run its handler, and code that changes
    // either box must call AjustarCamposAplicar itself.
    connect(cbApagaCar, &QCheckBox::clicked, this, [this] {
        if (cbApagaCar->isChecked()) cbNovoCarregamento->setChecked(false);
        AjustarCamposAplicar();
    });
    connect(cbNovoCarregamento, &QCheckBox::clicked, this, [this] {
        if (cbNovoCarregamento->isChecked()) cbApagaCar->setChecked(false);
        AjustarCamposAplicar();
    });
    // Uses toggled, which also fires when the box is changed by code. Clearing the loading's code
    // keeps the filter from asking for one loading and for invoices without any.
    connect(cbSemCar, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) EditCarregamento->clear();
        EditCarregamento->setEnabled(!marcado);
    });
    connect(GradeNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AlternarMarca(linha); });
    // The mark column's header marks or unmarks all rows; the other headers start a search in
    // their own column.
    connect(GradeNotas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodos();
        else BuscarNaColunaTabela(GradeNotas, coluna);
    });
    // the space bar toggles the current row's mark
    GradeNotas->installEventFilter(this);
    // No invoice has been listed yet, so this gives the labels their initial text from empty
    // lists.
    MostrarTotais();
}

// Brings the apply boxes in line with the two options. Without a loading, all four are emptied and
// disabled; for a new loading, they are emptied but carrier, vehicle and driver stay open for
// typing; with neither option, all are enabled and keep their text.
void TFormAdmCarreg::AjustarCamposAplicar()
{
    const bool sem = cbApagaCar->isChecked();
    const bool novo = cbNovoCarregamento->isChecked();
    if (sem || novo)
        for (QLineEdit *e : {EditAplTransportadora, EditAplVeiculo, EditAplMotorista, EditAplCarregamento}) e->clear();
    EditAplCarregamento->setEnabled(!sem && !novo);
    for (QLineEdit *e : {EditAplTransportadora, EditAplVeiculo, EditAplMotorista}) e->setEnabled(!sem);
}

// Copies the filter boxes into one TFiltroAdmCarreg, runs the search and rebuilds the grid. The
// marks of the previous search are dropped.
void TFormAdmCarreg::tbBuscarClick()
{
    TFiltroAdmCarreg f;
    f.empresa = EmpresaAtual;
    f.usuario = ParceiroUsuarioLogado;
    f.tipoData = static_cast<TFiltroAdmCarreg::Data>(ComboData->currentIndex());
    f.qualquerData = cbQualquerData->isChecked();
    f.de = DataDe->date();
    f.ate = DataAte->date();
    f.qualquerDataCarregamento = cbQualquerDataCar->isChecked();
    f.dataCarregamento = DataCarregamento->date();
    f.nota = codigoAdm(EditNota);
    f.pedido = codigoAdm(EditPedido);
    f.carregamento = codigoAdm(EditCarregamento);
    f.rca = codigoAdm(EditRCA);
    f.cliente = codigoAdm(EditCliente);
    f.operacao = codigoAdm(EditOperacao);
    f.veiculo = codigoAdm(EditVeiculo);
    f.transportadora = codigoAdm(EditTransportadora);
    f.motorista = codigoAdm(EditMotorista);
    f.semCarregamento = cbSemCar->isChecked();
    f.natureza = static_cast<TFiltroAdmCarreg::Natureza>(ComboNatureza->currentIndex());
    f.ordem = static_cast<TFiltroAdmCarreg::Ordem>(ComboOrdem->currentIndex());
    f.decrescente = cbDecrescente->isChecked();
    // The result is stored before the marks are resized to it; the two lists must have equal
    // length for the row index to fit both.
    m_notas = ListarNotasAdmCarreg(f);
    m_marcadas = QList<bool>(m_notas.size(), false);
    // Without this reset, a header still showing the mark would make the next click on it unmark
    // rows that are already unmarked.
    GradeNotas->horizontalHeaderItem(0)->setText(QString());
    GradeNotas->setRowCount(int(m_notas.size()));
    for (int l = 0; l < m_notas.size(); ++l) {
        const TNotaAdmCarreg &n = m_notas.at(l);
        // Must follow the order of the grid's headers. A loading code of 0 is shown as blank.
        const QStringList textos{QString(), QString::number(n.nfnum), n.nfserie, n.nfcarcod ? QString::number(n.nfcarcod) : QString(),
                                 QString::number(n.nfparcod), n.pardes, n.parfan, n.end, n.nfdtemi.toString(QStringLiteral("dd/MM/yyyy")),
                                 QString::number(n.opnfcod), n.opnftopnfcod, FormatarNumero(QStringLiteral("#,##0.00"), n.nfvl),
                                 QString::number(n.nfpvcod), n.mundes, n.munufsigla};
        // A cell is created even for empty text: AlternarMarca and MarcarTodos use the item of
        // column 0 without testing it for null. The table takes ownership of the items.
        for (int c = 0; c < textos.size(); ++c) GradeNotas->setItem(l, c, new QTableWidgetItem(textos.at(c)));
    }
    MostrarTotais();
}

void TFormAdmCarreg::AlternarMarca(int linha)
{
    // Ignores a row outside the current list, such as -1 when the table has no current row.
    if (linha < 0 || linha >= m_marcadas.size()) return;
    m_marcadas[linha] = !m_marcadas[linha];
    GradeNotas->item(linha, 0)->setText(m_marcadas[linha] ? kMarcaAdm : QString());
    MostrarTotais();
}

void TFormAdmCarreg::MarcarTodos()
{
    QTableWidgetItem *titulo = GradeNotas->horizontalHeaderItem(0);
    // The header alone decides, not the rows. With two of five rows marked by hand and the header
    // blank, the first click marks all five and the second unmarks them.
    const bool marcar = titulo->text() != kMarcaAdm;
    titulo->setText(marcar ? kMarcaAdm : QString());
    for (int l = 0; l < m_marcadas.size(); ++l) {
        m_marcadas[l] = marcar;
        GradeNotas->item(l, 0)->setText(marcar ? kMarcaAdm : QString());
    }
    MostrarTotais();
}

void TFormAdmCarreg::MostrarTotais()
{
    // Both lists are passed because the marks are matched to the invoices by position. Anything
    // that changes either list has to call this method afterwards, or the labels keep the old
    // figures.
    const TTotaisAdmCarreg t = TotalizarNotasAdmCarreg(m_notas, m_marcadas);
    LabelQtde->setText(QStringLiteral("Qtde Notas : ") + FormatarNumero(QStringLiteral("##,#00"), Decimal(t.quantidade)));
    LabelValor->setText(QStringLiteral("Valor : ") + FormatarNumero(QStringLiteral("#,##0.00"), t.valor));
    LabelPeso->setText(QStringLiteral("Peso : ") + FormatarNumero(QStringLiteral("#,##0.00"), t.peso));
    LabelVolume->setText(QStringLiteral("Volume : ") + FormatarNumero(QStringLiteral("#,##0.00"), t.volume));
}

void TFormAdmCarreg::bbAplicarClick()
{
    // The right is tested again at the click, before the question is asked.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente aplicar as alterações?"), tmConfirmacao) != mrYes) return;
    TAplicacaoAdmCarreg a;
    a.empresa = EmpresaAtual;
    // Collects nfcod, not the number shown in the grid. value(l) gives false for an index beyond
    // the marks, so a row without a mark entry is left out.
    for (int l = 0; l < m_notas.size(); ++l)
        if (m_marcadas.value(l)) a.notas << m_notas.at(l).nfcod;
    a.transportadora = codigoAdm(EditAplTransportadora);
    a.motorista = codigoAdm(EditAplMotorista);
    a.veiculo = codigoAdm(EditAplVeiculo);
    a.carregamento = codigoAdm(EditAplCarregamento);
    a.semCarregamento = cbApagaCar->isChecked();
    a.novoCarregamento = cbNovoCarregamento->isChecked();
    // If this raises, the rest is skipped and the marks and typed codes stay in place for another
    // try. A positive result is the code shown to the user as the new loading; otherwise no
    // message appears.
    const int novo = AplicarAdmCarreg(a);
    if (novo > 0) MostrarMensagem(kTextoNovoCarregamentoNotas + QString::number(novo), tmInformacao);
    for (QLineEdit *e : {EditAplTransportadora, EditAplVeiculo, EditAplCarregamento, EditAplMotorista}) e->clear();
    cbApagaCar->setChecked(false);
    cbNovoCarregamento->setChecked(false);
    // Needed because setChecked above emits no clicked signal, so the boxes disabled by either
    // option would otherwise stay disabled.
    AjustarCamposAplicar();
    // The listed rows were read before the change, so they are removed instead of being shown with
    // old values. Lists and grid are emptied together to keep the indexes in step, and the totals
    // follow.
    m_notas.clear();
    m_marcadas.clear();
    GradeNotas->setRowCount(0);
    MostrarTotais();
}

bool TFormAdmCarreg::eventFilter(QObject *objeto, QEvent *evento)
{
    // The filter sees the grid's events before the grid does. Space is consumed even with no
    // current row, so the table's own handling of that key, which acts on the selection, doesn't
    // run; other events go on to the base class.
    if (objeto == GradeNotas && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        if (GradeNotas->currentRow() >= 0) AlternarMarca(GradeNotas->currentRow());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}
