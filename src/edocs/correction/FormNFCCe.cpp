/*
 * Runs the window that edits a correction letter for an invoice or a service invoice; the document
 * kind is fixed at construction and selects titles, queries and which fields appear. CartaCorrecao
 * loads, checks, saves and prints, while this class moves values between the widgets and m_estado.
 * A search yields a document code, then IniciarCarta opens it for editing or MostrarDocumento for
 * viewing, and both end in mostrarEstado. Item edits share one pair of fields below the grid, so
 * guardarItem must store them under m_itemAtual before mostrarItem moves to another row.
 * m_editando decides whether typed item values are stored, which buttons work and whether closing
 * asks first.
 */
#include "edocs/correction/FormNFCCe.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the same pointer it receives, so a field can be created, locked and assigned in one
// expression.
QLineEdit *SomenteLeituraNFCCe(QLineEdit *e)
{
    e->setReadOnly(true);
    return e;
}

QToolButton *BotaoListaNFCCe()
{
    auto *b = new QToolButton;
    b->setText(QStringLiteral("..."));
    return b;
}

// Chooses the format from the type the query returned: a date-time keeps hours and minutes,
// anything else is read as a plain date. A null gives an invalid date, whose text is empty, which
// is how the null::date columns of a service end up blank.
QString DataNFCCe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Builds both variants of the window from one layout. Widgets that a service does not use are
// still created and then hidden, because the methods that show and store values touch them without
// testing the document kind.
TFormNFCCe::TFormNFCCe(DocumentoCarta documento, QWidget *pai) : TFormBase(pai), m_documento(documento)
{
    const bool nota = documento == DocumentoCarta::NotaFiscal;
    setWindowTitle(nota ? QStringLiteral("Carta de Correção Eletrônica - NFCCe")
                        : QStringLiteral("Carta de Correção Eletrônica  de Nota de Serviço - NFCCe"));
    resize(1000, 660);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = new QPushButton(QStringLiteral("&Novo"));
    tbGravar = new QPushButton(QStringLiteral("&Gravar"));
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"));
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"));
    tbSair = new QPushButton(QStringLiteral("&Sair"));
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbNovo, tbGravar, tbBuscar, tbImprimir, tbAjuda, tbSair}) {
        // In a dialog, an auto-default button can answer Enter pressed in a field; turning this
        // off keeps typing from triggering one of these actions.
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    // a letter is only ever added: starting one and saving it both need the insert right
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    barra->addStretch();
    layout->addLayout(barra);

    auto *cab = new QGroupBox(QStringLiteral("Cabeçalho"));
    auto *gc = new QGridLayout(cab);
    EditOperacao = SomenteLeituraNFCCe(new QLineEdit);
    EditNumero = SomenteLeituraNFCCe(new QLineEdit);
    EditSerie = SomenteLeituraNFCCe(new QLineEdit);
    EditEmissao = SomenteLeituraNFCCe(new QLineEdit);
    EditSaida = SomenteLeituraNFCCe(new QLineEdit);
    EditLancamento = SomenteLeituraNFCCe(new QLineEdit);
    EditParceiro = SomenteLeituraNFCCe(new QLineEdit);
    QList<QPair<QString, QLineEdit *>> campos{{QStringLiteral("Operação"), EditOperacao},
                                              {QStringLiteral("Número"), EditNumero},
                                              {QStringLiteral("Série"), EditSerie}};
    // Emission and exit dates take a column only for an invoice, so the header has seven fields
    // for an invoice and five for a service.
    if (nota)
        campos << qMakePair(QStringLiteral("Emissão"), EditEmissao) << qMakePair(QStringLiteral("Saída"), EditSaida);
    campos << qMakePair(QStringLiteral("Lançamento"), EditLancamento) << qMakePair(QStringLiteral("Cliente/Fornecedor"), EditParceiro);
    int col = 0;
    for (const auto &c : campos) {
        gc->addWidget(new QLabel(c.first), 0, col);
        gc->addWidget(c.second, 1, col++);
    }
    // For a service these two were never added to the grid and have no parent, so they must stay
    // hidden: a parentless widget that is shown becomes a window of its own.
    EditEmissao->setVisible(nota);
    EditSaida->setVisible(nota);
    gc->setColumnStretch(0, 3);
    // After the loop col is one past the last field, so col - 1 is the party's column: 6 for an
    // invoice, 4 for a service.
    gc->setColumnStretch(col - 1, 4);
    layout->addWidget(cab);

    PageControl = new QTabWidget;
    layout->addWidget(PageControl, 1);
    auto *dados = new QWidget;
    auto *gd = new QGridLayout(dados);
    int linha = 0;
    // Adds one row with the locked current value on the left and the editable new value on the
    // right. The pointers come in by reference, so the members themselves are filled, and linha
    // advances only in the last addWidget, which keeps all four widgets on the same row. The
    // freight and note rows, built by hand, continue the same counter.
    auto par = [&](const QString &atual, QLineEdit *&a, const QString &novo, QLineEdit *&n) {
        a = SomenteLeituraNFCCe(new QLineEdit);
        n = new QLineEdit;
        n->setMaxLength(60);
        gd->addWidget(new QLabel(atual), linha, 0);
        gd->addWidget(a, linha, 1);
        gd->addWidget(new QLabel(novo), linha, 2);
        gd->addWidget(n, linha++, 3);
    };
    par(QStringLiteral("Endereço Atual"), EditEnderecoAtual, QStringLiteral("Novo Endereço"), EditEnderecoNovo);
    par(QStringLiteral("Bairro Atual"), EditBairroAtual, QStringLiteral("Novo Bairro"), EditBairroNovo);
    par(QStringLiteral("Fone Atual"), EditFoneAtual, QStringLiteral("Novo Fone"), EditFoneNovo);
    par(QStringLiteral("CEP Atual"), EditCEPAtual, QStringLiteral("Novo CEP"), EditCEPNovo);
    cbFreteAtual = new QComboBox;
    cbFreteAtual->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    cbFreteAtual->setEnabled(false);
    cbFreteNovo = new QComboBox;
    // The blank first entry stands for no freight chosen; mostrarEstado selects it by index 0, so
    // it has to stay first.
    cbFreteNovo->addItems({QString(), QStringLiteral("CIF"), QStringLiteral("FOB")});
    gd->addWidget(new QLabel(QStringLiteral("Tipo de Frete Atual")), linha, 0);
    gd->addWidget(cbFreteAtual, linha, 1);
    gd->addWidget(new QLabel(QStringLiteral("Novo Tipo de Frete")), linha, 2);
    gd->addWidget(cbFreteNovo, linha++, 3);
    par(QStringLiteral("Razão Atual"), EditRazaoAtual, QStringLiteral("Nova Razão"), EditRazaoNovo);
    par(QStringLiteral("Fantasia Atual"), EditFantasiaAtual, QStringLiteral("Nova Fantasia"), EditFantasiaNovo);
    MemoObsAtual = new QPlainTextEdit;
    MemoObsAtual->setReadOnly(true);
    MemoObsNovo = new QPlainTextEdit;
    gd->addWidget(new QLabel(QStringLiteral("Observação Atual")), linha, 0);
    gd->addWidget(MemoObsAtual, linha, 1);
    gd->addWidget(new QLabel(QStringLiteral("Nova Observação")), linha, 2);
    gd->addWidget(MemoObsNovo, linha++, 3);
    PageControl->addTab(dados, nota ? QStringLiteral("Alterações relacionadas com os dados da NF")
                                    : QStringLiteral("Alterações relacionadas com os dados do Serviço"));

    auto *itens = new QWidget;
    auto *vi = new QVBoxLayout(itens);
    GridItens = new QTableWidget;
    // The column count must equal the number of columns in the item queries of mostrarEstado,
    // which fills each cell from the query column of the same index.
    GridItens->setColumnCount(nota ? 7 : 5);
    GridItens->setHorizontalHeaderLabels(
        nota ? QStringList{QStringLiteral("Código"), QStringLiteral("Embalagem"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                           QStringLiteral("Qtde"), QStringLiteral("Mult"), QStringLiteral("Total")}
             : QStringList{QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                           QStringLiteral("Total")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->horizontalHeader()->setStretchLastSection(true);
    vi->addWidget(GridItens, 1);
    auto *gi = new QGridLayout;
    EditCFOPAtual = SomenteLeituraNFCCe(new QLineEdit);
    EditCSTAtual = SomenteLeituraNFCCe(new QLineEdit);
    DBEditCFOP = new QLineEdit;
    DBEditCST = new QLineEdit;
    // Both the length limit and the validator cap the code at five characters; a change to one
    // needs the other changed too. The patterns accept zero digits, so a new code can be erased
    // again.
    DBEditCST->setMaxLength(5);
    // the new codes are digits only
    DBEditCFOP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), DBEditCFOP));
    DBEditCST->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), DBEditCST));
    EditCFOPDes = SomenteLeituraNFCCe(new QLineEdit);
    EditCSTDes = SomenteLeituraNFCCe(new QLineEdit);
    bbCFOP = BotaoListaNFCCe();
    bbCST = BotaoListaNFCCe();
    gi->addWidget(new QLabel(QStringLiteral("CFOP Atual")), 0, 0);
    gi->addWidget(EditCFOPAtual, 0, 1);
    gi->addWidget(new QLabel(QStringLiteral("Novo CFOP")), 0, 2);
    gi->addWidget(DBEditCFOP, 0, 3);
    gi->addWidget(bbCFOP, 0, 4);
    gi->addWidget(EditCFOPDes, 0, 5);
    if (nota) {
        gi->addWidget(new QLabel(QStringLiteral("CST ICMS Atual")), 1, 0);
        gi->addWidget(EditCSTAtual, 1, 1);
        gi->addWidget(new QLabel(QStringLiteral("Novo CST ICMS")), 1, 2);
        gi->addWidget(DBEditCST, 1, 3);
        gi->addWidget(bbCST, 1, 4);
        gi->addWidget(EditCSTDes, 1, 5);
    } else {
        // Not placed in any layout for a service, but kept alive because mostrarItem, guardarItem
        // and atualizarBotoes use some of them for either kind.
        for (QWidget *w : std::initializer_list<QWidget *>{EditCSTAtual, DBEditCST, bbCST, EditCSTDes})
            w->hide();
    }
    gi->setColumnStretch(5, 1);
    vi->addLayout(gi);
    PageControl->addTab(itens, nota ? QStringLiteral("Alterações relacionadas com os dados dos ítens da NF")
                                    : QStringLiteral("Alterações relacionadas com os dados dos ítens do Serviço"));
    PageControl->setCurrentIndex(0);

    // Ties code field, list button and description together: the first query finds the description
    // of one code, the second feeds the list searched by description, and the last argument names
    // the field that shows the result.
    VincularLookupCodigo(DBEditCFOP, bbCFOP, QStringLiteral("select cfopdes from cfop where cfopcod= :0 "),
                         QStringLiteral("select cfopcod as Código, cast(cfopdes as varchar(254)) as Descrição from cfop "
                                        "where cast(cfopdes as varchar(254)) like :0 order by cfopdes"),
                         {EditCFOPDes});
    VincularLookupCodigo(DBEditCST, bbCST, QStringLiteral("select cast(csttributacao as varchar(254)) as Descricao from cst where cstcod=:0"),
                         QStringLiteral("select cstcod as CST,cast(csttributacao as varchar(254)) AS Descricao from cst "
                                        "where csttributacao like :0 order by cstcod,csttributacao"),
                         {EditCSTDes});

    connect(tbNovo, &QPushButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { tbBuscarClick(); });
    // The lambda matters here: connected directly, the checked flag of clicked, false for a plain
    // button, would arrive as perguntar and skip the confirmation.
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Store first, then show. When the signal arrives the grid is already on the new row, but
    // m_itemAtual and the fields still belong to the old one; in the reverse order the old item's
    // typed codes would be overwritten before being kept.
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        guardarItem();
        mostrarItem();
    });
    atualizarBotoes();
}

// Derives the button states from m_editando and the loaded code, so it has to run after either
// changes; mostrarEstado calls it last for that reason. While a letter is open, Novo, Buscar and
// Sair are off, which keeps another document from replacing the typed values.
void TFormNFCCe::atualizarBotoes()
{
    tbNovo->setEnabled(!m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbSair->setEnabled(!m_editando);
    tbGravar->setEnabled(m_editando);
    // Printing depends on a loaded document and not on editing: a code of 0 means none has been
    // loaded yet.
    tbImprimir->setEnabled(m_estado.codigo > 0);
    for (QLineEdit *e : {EditEnderecoNovo, EditBairroNovo, EditFoneNovo, EditCEPNovo, DBEditCFOP, DBEditCST})
        e->setReadOnly(!m_editando);
    cbFreteNovo->setEnabled(m_editando);
    bbCFOP->setEnabled(m_editando);
    bbCST->setEnabled(m_editando);
}

namespace {

// Search for viewing. It takes :0 as the number pattern and :1 as the company, in the same order
// as SqlNovoNFCCe, so both fit the same call. The number is cast to text because it is compared
// with like. The inner joins leave out a document that has no matching party or operation.
QString SqlBuscaNFCCe(DocumentoCarta documento)
{
    return documento == DocumentoCarta::NotaFiscal
        ? QStringLiteral("select nfcod as Código, nfnum as Número, nfserie as Série, pardes as Razao, nfcadhorario as Lançamento, "
                         "nfvl as Valor from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
                         "where cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 order by nfnum")
        : QStringLiteral("select servcod as Código, servnfnum as Número, servnfserie as Série, pardes as Razao, "
                         "servcadhorario as Lançamento, servvltotal as Valor from serv join par on parcod = servcliparcod "
                         "join opnf on opnfcod = servopnfcod where cast(servnfnum as varchar(254)) like :0 "
                         "and servempparcod = :1 and servsta <> 'EX' order by servnfnum");
}

// Search for starting a letter, narrower than the one for viewing: an invoice must pass the
// emission type, operation status and species conditions, and a service must have status FT, where
// viewing only excludes EX. CartaCorrecao::PesquisarNovo describes the same selection, so the two
// need to stay in step.
QString SqlNovoNFCCe(DocumentoCarta documento)
{
    return documento == DocumentoCarta::NotaFiscal
        ? QStringLiteral("select nfcod as Código, nfnum as Número, nfserie as Série, pardes as Razao, nfcadhorario as Lançamento, "
                         "nfvl as Valor from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod "
                         "where cast(nfnum as varchar(254)) like :0 and nftipoemissao = 'P' and nfempparcod = :1 "
                         "and opnfsta <> 'G' and opnfesp = 'NF' order by nfnum")
        : QStringLiteral("select servcod as Código, servnfnum as Número, servnfserie as Série, pardes as Cliente, "
                         "servcadhorario as Lançamento, servvltotal as Valor from serv join opnf on servopnfcod = opnfcod "
                         "join par on servcliparcod = parcod where cast(servnfnum as varchar(254)) like :0 "
                         "and servempparcod = :1 and servsta = 'FT' order by servnfnum");
}

} // namespace

void TFormNFCCe::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // A local field that is never shown; it only receives the chosen code from the search and goes
    // away with the method.
    QLineEdit escolha;
    if (!PesquisarCodigo(nullptr, {&escolha}, {}, SqlNovoNFCCe(m_documento), false, true, true, {EmpresaAtual}))
        return;
    try {
        IniciarCarta(escolha.text().toInt());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormNFCCe::tbBuscarClick()
{
    QLineEdit escolha;
    if (!PesquisarCodigo(nullptr, {&escolha}, {}, SqlBuscaNFCCe(m_documento), false, true, true, {EmpresaAtual}))
        return;
    try {
        MostrarDocumento(escolha.text().toInt());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Loads a document for viewing and ends any editing. It also serves to abandon a letter and to
// refresh after a save, because reloading replaces everything typed in m_estado. If Carregar
// raises, the assignment does not happen and the previous state and mode remain.
void TFormNFCCe::MostrarDocumento(int codigo)
{
    m_estado = CartaCorrecao::Carregar(m_documento, codigo);
    // outside a letter the current values stand alone
    m_estado.novos = {};
    for (ItemCarta &i : m_estado.itens) {
        i.cfopNovo = 0;
        i.cstNovo.clear();
    }
    m_editando = false;
    mostrarEstado();
}

// Unlike MostrarDocumento, keeps the new values that Carregar took from the last letter, so the
// user continues from them. m_editando is set before mostrarEstado because the buttons are updated
// from it at the end.
void TFormNFCCe::IniciarCarta(int codigo)
{
    m_estado = CartaCorrecao::Carregar(m_documento, codigo);
    m_editando = true;
    mostrarEstado();
}

// Writes the whole of m_estado to the widgets and reads from the database what the state does not
// hold: the document header and the descriptive item columns. m_estado must already be loaded,
// since both queries use its code.
void TFormNFCCe::mostrarEstado()
{
    const bool nota = m_documento == DocumentoCarta::NotaFiscal;
    // Both queries return seven columns in the same positions, with null dates filling places 3
    // and 4 for a service, so one block reads either. The coalesce around name and tax number
    // matters because joining text with a null gives null, and one missing part would blank the
    // other.
    auto cab = AbrirConsulta(
        nota ? QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)), nfnum, nfserie, nfdtemi, "
                              "nfdtsai, nfcadhorario, coalesce(pardes, '') || ' ' || coalesce(parcnpjcpf, '') from nf "
                              "left join par on parcod = nfparcod left join opnf on opnfcod = nfopnfcod where nfcod = :0")
             : QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)), servnfnum, servnfserie, "
                              "null::date, null::date, servcadhorario, coalesce(pardes, '') || ' ' || coalesce(parcnpjcpf, '') "
                              "from serv left join par on parcod = servcliparcod left join opnf on opnfcod = servopnfcod "
                              "where servcod = :0"),
        m_estado.codigo);
    if (!cab->eof()) {
        EditOperacao->setText(cab->valor(0).toString());
        EditNumero->setText(cab->valor(1).toString());
        EditSerie->setText(cab->valor(2).toString());
        EditEmissao->setText(DataNFCCe(cab->valor(3)));
        EditSaida->setText(DataNFCCe(cab->valor(4)));
        EditLancamento->setText(DataNFCCe(cab->valor(5)));
        EditParceiro->setText(cab->valor(6).toString());
    }
    const CamposCarta &a = m_estado.atuais, &n = m_estado.novos;
    EditEnderecoAtual->setText(a.endereco);
    EditEnderecoNovo->setText(n.endereco);
    EditBairroAtual->setText(a.bairro);
    EditBairroNovo->setText(n.bairro);
    EditFoneAtual->setText(a.fone);
    EditFoneNovo->setText(n.fone);
    EditCEPAtual->setText(a.cep);
    EditCEPNovo->setText(n.cep);
    cbFreteAtual->setCurrentText(a.tipoFrete);
    // An empty type selects the blank entry and FOB selects index 2. A text not in the list gives
    // -1, no selection, which coletar then reads back as empty.
    cbFreteNovo->setCurrentIndex(n.tipoFrete.isEmpty() ? 0 : cbFreteNovo->findText(n.tipoFrete));
    EditRazaoAtual->setText(a.razao);
    EditRazaoNovo->setText(n.razao);
    EditFantasiaAtual->setText(a.fantasia);
    EditFantasiaNovo->setText(n.fantasia);
    MemoObsAtual->setPlainText(a.obs);
    MemoObsNovo->setPlainText(n.obs);

    // Cleared before the grid changes: the fields still show codes of the previous document, and
    // with no current item guardarItem cannot write them into the newly loaded state.
    m_itemAtual = -1;
    // Signals stay blocked while rows are rebuilt, so the row-change handler does not run against
    // a half-filled grid.
    GridItens->blockSignals(true);
    GridItens->setRowCount(0);
    // Grid row l is treated as m_estado.itens[l], so the order of these queries must match the
    // order in which Carregar fills the items; otherwise a new code would go to the wrong item.
    auto itens = AbrirConsulta(
        nota ? QStringLiteral("select nfiprocod, coalesce(uvedes, ''), coalesce(proref, ''), coalesce(prodes, ''), nfiqtde, "
                              "coalesce(nfiuvemult, 1), nfivl from nfi left join pro on procod = nfiprocod "
                              "left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod where nfinfcod = :0 "
                              "order by nfiseq, nficod")
             : QStringLiteral("select serviproservcod, coalesce(proservref, ''), coalesce(proservdes, ''), serviqtde, servivltotal "
                              "from servi left join proserv on proservcod = serviproservcod where serviservcod = :0 "
                              "order by servicod"),
        m_estado.codigo);
    for (int l = 0; !itens->eof(); itens->proximo(), ++l) {
        GridItens->insertRow(l);
        for (int c = 0; c < GridItens->columnCount(); ++c) {
            const QVariant v = itens->valor(c);
            // Decimals are formatted with 2 in the last column, the total, and 4 elsewhere. For an
            // invoice that means column 6 gets 2 while quantity and multiplier in columns 4 and 5
            // get 4.
            const QString t = v.metaType() == QMetaType::fromType<Decimal>()
                ? v.value<Decimal>().paraTextoBR(c == GridItens->columnCount() - 1 ? 2 : 4)
                : v.toString();
            GridItens->setItem(l, c, new QTableWidgetItem(t));
        }
    }
    GridItens->blockSignals(false);
    if (GridItens->rowCount() > 0)
        GridItens->setCurrentCell(0, 0);
    // Selecting the first row already reaches this through the signal, but a document without
    // items has no row to select, and this call is what empties the item fields then.
    mostrarItem();
    atualizarBotoes();
}

// Makes the grid's current row the item being edited and fills the fields from it. With no row,
// currentRow is -1 and the blank item is used, so the fields are emptied instead of keeping the
// previous codes. A CFOP of 0 is shown as empty text, and no description is queried for an empty
// code.
void TFormNFCCe::mostrarItem()
{
    m_itemAtual = GridItens->currentRow();
    const bool valido = m_itemAtual >= 0 && m_itemAtual < int(m_estado.itens.size());
    const ItemCarta vazio;
    const ItemCarta &i = valido ? m_estado.itens[size_t(m_itemAtual)] : vazio;
    EditCFOPAtual->setText(i.cfopAtual > 0 ? QString::number(i.cfopAtual) : QString());
    EditCSTAtual->setText(i.cstAtual);
    DBEditCFOP->setText(i.cfopNovo > 0 ? QString::number(i.cfopNovo) : QString());
    DBEditCST->setText(i.cstNovo);
    EditCFOPDes->setText(i.cfopNovo > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select cfopdes from cfop where cfopcod = :0"), i.cfopNovo))
                                        : QString());
    EditCSTDes->setText(i.cstNovo.isEmpty() ? QString()
                                            : ValorTexto(SelecionarValor(QStringLiteral("select cast(csttributacao as varchar(254)) "
                                                                                        "from cst where cstcod = :0"),
                                                                         i.cstNovo)));
}

// Copies the two code fields into the item they were shown for, found through m_itemAtual and not
// through the grid's current row. Outside editing it does nothing, so browsing the rows of a
// viewed document leaves the state unchanged.
void TFormNFCCe::guardarItem()
{
    if (!m_editando || m_itemAtual < 0 || m_itemAtual >= int(m_estado.itens.size()))
        return;
    ItemCarta &i = m_estado.itens[size_t(m_itemAtual)];
    // An empty field converts to 0, the value for no new CFOP; 5102 typed becomes the number 5102.
    i.cfopNovo = DBEditCFOP->text().trimmed().toInt();
    i.cstNovo = DBEditCST->text().trimmed();
}

// Brings everything typed into m_estado before the checks and the save. The item on screen needs
// guardarItem here because its codes are otherwise stored only when the row changes.
void TFormNFCCe::coletar()
{
    guardarItem();
    CamposCarta &n = m_estado.novos;
    n.endereco = EditEnderecoNovo->text().trimmed();
    n.bairro = EditBairroNovo->text().trimmed();
    n.fone = EditFoneNovo->text().trimmed();
    n.cep = EditCEPNovo->text().trimmed();
    n.tipoFrete = cbFreteNovo->currentText();
    n.razao = EditRazaoNovo->text().trimmed();
    n.fantasia = EditFantasiaNovo->text().trimmed();
    // The note is taken as typed, with its line breaks and outer spaces, while the one-line fields
    // are trimmed.
    n.obs = MemoObsNovo->toPlainText();
}

// Returns true only after the letter was saved; a missing right, no open letter, a declined
// question, a refusal or a failure gives false and leaves m_editando on, so the typed values stay
// on screen. perguntar controls just the first confirmation; questions from the checks are asked
// either way.
bool TFormNFCCe::Gravar(bool perguntar)
{
    // Tested again here because FormClose also calls this method, without going through the
    // protected button.
    if (!exigirDireito(TDireito::Incluir))
        return false;
    if (!m_editando)
        return false;
    if (perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar essa carta de correção?"), tmConfirmacao) != mrYes)
        return false;
    coletar();
    try {
        const auto recusa = CartaCorrecao::ChecarAntesGravar(
            m_estado, [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; });
        // A refusal with text is shown to the user; an empty text means the user answered no to a
        // question, so the save stops without a further message.
        if (recusa) {
            if (!recusa->isEmpty())
                MostrarMensagem(*recusa, tmAdvertencia);
            return false;
        }
        CartaCorrecao::Gravar(m_estado, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    MostrarMensagem(CartaCorrecao::kMensagemSalva, tmInformacao);
    // Reloads the document so the current values come from the database after the corrections, and
    // turns editing off, which lets FormClose continue.
    MostrarDocumento(m_estado.codigo);
    return true;
}

// Escape during a letter asks whether to give it up and never reaches the base class, whichever
// answer is given. The key is zeroed through the reference, so the caller no longer sees Escape.
// Outside editing it goes to the base handling.
void TFormNFCCe::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            MostrarDocumento(m_estado.codigo);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Sair is disabled during a letter, so the question covers closing by another route. Cancel, or a
// yes whose save returns false, sets caNone and returns before the base class runs.
void TFormNFCCe::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        // a save that failed or was not confirmed keeps the letter on screen
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            acao = TAcaoFechar::caNone;
            return;
        }
        // The typed values are given up without a reload, since the window is closing; clearing
        // the flag keeps a repeated close from asking again.
        if (r == mrNo) m_editando = false;
    }
    TFormBase::FormClose(sender, acao);
}

// Hands over only the document's code, not m_estado, so values typed in an open letter but not yet
// saved are not passed to the report.
void TFormNFCCe::tbImprimirClick()
{
    if (m_estado.codigo <= 0)
        return;
    try {
        CartaCorrecao::Imprimir(m_documento, m_estado.codigo, EmpresaAtual, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
