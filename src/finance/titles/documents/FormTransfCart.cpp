/*
 * Builds a window that lists titles by a filter, lets the user mark rows and moves the marked ones
 * to another portfolio. Selecionar turns the filter fields into a query and fills the grid; the
 * marks live in that grid alone, and the transfer reads them back from it as document keys. Each
 * change of marks made here is followed by AtualizarStatus, which recomputes the totals line from
 * the grid. The transfer button stays disabled until a selection has brought rows, and after a
 * confirmed transfer the same filter is run again, so the grid shows what the database then holds.
 */
#include "finance/titles/documents/FormTransfCart.h"

#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/search/EscolhaSimples.h"

#include "finance/titles/documents/GradeDocumentos.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes a code or number field of the filter and of the destination box. The parent owns the
// field, so nobody deletes it by hand.
QLineEdit *EditTransf(const QString &nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaximumWidth(110);
    return e;
}

} // namespace

// Builds the widgets first and connects them afterwards, because the look-ups and handlers take
// the widget pointers as they are at that moment. No query for titles runs here: the grid stays
// empty until Selecionar is called.
TFormTransfCart::TFormTransfCart(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTransfCart"));
    setWindowTitle(QStringLiteral("Transferência de Carteira de Títulos"));
    // Closing destroys the window, so it must be created with new, and a pointer to it must not be
    // used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *cabecalho = new QLabel(QStringLiteral("TRANSFERÊNCIA DE CARTEIRA DE TÍTULOS [v20.04.15.01]"), corpo());
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), corpo());
    auto *lf = new QGridLayout(filtro);
    cbTipoDataAntecip = new QComboBox(filtro);
    cbTipoDataAntecip->setObjectName(QStringLiteral("cbTipoDataAntecip"));
    cbTipoDataAntecip->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    // Today comes from the database server, not from the workstation's clock, and both ends of the
    // period start on it.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DtiAntecip = new QDateEdit(hoje, filtro);
    DtiAntecip->setObjectName(QStringLiteral("DtiAntecip"));
    DtfAntecip = new QDateEdit(hoje, filtro);
    DtfAntecip->setObjectName(QStringLiteral("DtfAntecip"));
    for (QDateEdit *d : {DtiAntecip, DtfAntecip}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    chkQualquerDataAntecip = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    chkQualquerDataAntecip->setObjectName(QStringLiteral("chkQualquerDataAntecip"));
    EditDocAntecip = EditTransf(QStringLiteral("EditDocAntecip"), filtro);
    EditNFAntecip = EditTransf(QStringLiteral("EditNFAntecip"), filtro);
    EditDevCod = EditTransf(QStringLiteral("EditDevCod"), filtro);
    EditGrupoCliCod = EditTransf(QStringLiteral("EditGrupoCliCod"), filtro);
    EditTCCod = EditTransf(QStringLiteral("EditTCCod"), filtro);
    EditTCCod->setMaxLength(3);
    EditCarBCod = EditTransf(QStringLiteral("EditCarBCod"), filtro);
    tbSelecionar1 = new QPushButton(QStringLiteral("&Selecionar"), filtro);
    tbSelecionar1->setObjectName(QStringLiteral("tbSelecionar1"));
    // Column counter of row 0: each pair takes two cells, label then widget, so the six pairs fill
    // columns 0 to 11. An empty label still takes its cell and keeps the alternation.
    int c = 0;
    for (auto [rotulo, w] : QList<std::pair<const char *, QWidget *>>{{"", cbTipoDataAntecip}, {"", DtiAntecip}, {"a", DtfAntecip},
                                                                      {"", chkQualquerDataAntecip}, {"Doc/Cheque", EditDocAntecip}, {"N.Fiscal", EditNFAntecip}}) {
        lf->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), 0, c++);
        lf->addWidget(w, 0, c++);
    }
    c = 0;
    const auto lista = [](const char *nome, QWidget *pai) {
        auto *b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    const auto nome = [](const char *objeto, QWidget *pai) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(objeto));
        e->setReadOnly(true);
        return e;
    };
    bbDev = lista("bbDev", filtro);
    EditDevDes = nome("EditDevDes", filtro);
    bbGrupoCli = lista("bbGrupoCli", filtro);
    EditGrupoCliDes = nome("EditGrupoCliDes", filtro);
    bbTC = lista("bbTC", filtro);
    EditTCDes = nome("EditTCDes", filtro);
    bbCarB = lista("bbCarB", filtro);
    EditCarBDes = nome("EditCarBDes", filtro);
    int linha = 1;
    for (auto [rotulo, cod, botao, des] : QList<std::tuple<const char *, QLineEdit *, QToolButton *, QLineEdit *>>{
             {"Cliente", EditDevCod, bbDev, EditDevDes}, {"Grupo de Cliente", EditGrupoCliCod, bbGrupoCli, EditGrupoCliDes},
             {"Tipo de Cobrança", EditTCCod, bbTC, EditTCDes}, {"Carteira", EditCarBCod, bbCarB, EditCarBDes}}) {
        // Places the four code filters two to a row, each taking four columns: label, code,
        // button, description. For example, "Carteira" has linha 4, giving column 3 % 2 * 4 = 4
        // and row 1 + 3 / 2 = 2, while "Cliente" with linha 1 lands at column 0 of row 1.
        const int col = (linha - 1) % 2 * 4;
        const int l = 1 + (linha - 1) / 2;
        lf->addWidget(new QLabel(QString::fromUtf8(rotulo), filtro), l, col);
        lf->addWidget(cod, l, col + 1);
        lf->addWidget(botao, l, col + 2);
        lf->addWidget(des, l, col + 3);
        ++linha;
    }
    // Row 3 is the first one free below the two rows of code filters; a fifth filter would land
    // there and need this button moved down.
    lf->addWidget(tbSelecionar1, 3, 0);
    c = 0;
    layout->addWidget(filtro);
    gridDocumentos = new QTableWidget(0, 1, corpo());
    gridDocumentos->setObjectName(QStringLiteral("gridDocumentos"));
    gridDocumentos->verticalHeader()->hide();
    // Cells can't be edited, which leaves the double click free to mark the row.
    gridDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridDocumentos, 1);
    StatusBarBoleto = new QLabel(corpo());
    StatusBarBoleto->setObjectName(QStringLiteral("StatusBarBoleto"));
    layout->addWidget(StatusBarBoleto);
    auto *dados = new QGroupBox(QStringLiteral("Dados da Carteira"), corpo());
    auto *ld = new QHBoxLayout(dados);
    EditCartCod = EditTransf(QStringLiteral("EditCartCod"), dados);
    EditCartDes = new QLineEdit(dados);
    EditCartDes->setObjectName(QStringLiteral("EditCartDes"));
    EditCartDes->setReadOnly(true);
    bbCart = lista("bbCart", dados);
    tbTransferir = new QPushButton(QStringLiteral("Transferir"), dados);
    tbTransferir->setObjectName(QStringLiteral("tbTransferir"));
    tbTransferir->setEnabled(false);
    ld->addWidget(new QLabel(QStringLiteral("Carteira"), dados));
    ld->addWidget(EditCartCod);
    ld->addWidget(bbCart);
    ld->addWidget(EditCartDes, 1);
    ld->addWidget(tbTransferir);
    layout->addWidget(dados);

    // the lookups: a code described on leaving (an unknown one lists), the button and a space list
    const TLookupFinanceiro carteira = LookupFinanCarteira();
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    // Two fields share the portfolio look-up but play different parts: EditCartCod is the
    // destination of the transfer, EditCarBCod only narrows the list.
    VincularLookupCodigo(EditCartCod, bbCart, carteira.sqlDescricao, carteira.sqlLista, {EditCartDes});
    VincularLookupCodigo(EditCarBCod, bbCarB, carteira.sqlDescricao, carteira.sqlLista, {EditCarBDes});
    VincularLookupCodigo(EditTCCod, bbTC, cobranca.sqlDescricao, cobranca.sqlLista, {EditTCDes});
    VincularLookupCodigo(EditDevCod, bbDev, QStringLiteral("select pardes from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\" from par"
                                        " where pardes like :0 order by pardes"),
                         {EditDevDes});
    VincularLookupCodigo(EditGrupoCliCod, bbGrupoCli, QStringLiteral("select cg_descricao from cliente_grupo where cg_codigo = :0"),
                         QStringLiteral("select cg_codigo as \"Código\", cg_descricao as \"Descrição\" from cliente_grupo where cg_descricao like :0"
                                        " order by cg_descricao"),
                         {EditGrupoCliDes});
    connect(tbSelecionar1, &QPushButton::clicked, this, &TFormTransfCart::Selecionar);
    protegerAcao(tbTransferir, TDireito::Alterar);
    connect(tbTransferir, &QPushButton::clicked, this, &TFormTransfCart::tbTransferirClick);
    // The column clicked is ignored: a double click anywhere in the row acts on that row's mark.
    connect(gridDocumentos, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { MarcarLinha(l); });
    // Title 0 belongs to the marks and acts on the whole grid; any other title searches in its
    // column. Only the first changes marks, so the search returns without refreshing the totals.
    connect(gridDocumentos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s != 0) {
            BuscarColunaDocumentos(gridDocumentos, s);
            return;
        }
        MarcarTodosDocumentos(gridDocumentos);
        AtualizarStatus();
    });
    AtualizarStatus();
    resize(1200, 640);
}

// Reads the filter afresh on each call, which is why tbTransferirClick can call it to reload the
// list under whatever the fields hold at that time.
void TFormTransfCart::Selecionar()
{
    TFiltroTransfCart f;
    f.empresa = EmpresaAtual;
    // The index is passed on as it is, so it depends on the order of the combo's items: 0 is the
    // launch date, 1 the due date. Reordering the items changes what is filtered.
    f.tipoData = cbTipoDataAntecip->currentIndex();
    f.qualquerData = chkQualquerDataAntecip->isChecked();
    f.de = DtiAntecip->date();
    f.ate = DtfAntecip->date();
    f.documento = EditDocAntecip->text();
    f.notaFiscal = EditNFAntecip->text();
    // toInt gives 0 for an empty or non-numeric text, so these four codes reach the query as 0
    // when nothing usable was typed.
    f.cliente = EditDevCod->text().toInt();
    f.grupo = EditGrupoCliCod->text().toInt();
    f.cobranca = EditTCCod->text().toInt();
    f.carteira = EditCarBCod->text().toInt();
    const auto [sql, valores] = ConsultaTransfCart(f);
    PreencherGradeDocumentos(gridDocumentos, sql, valores,
                             {{QStringLiteral("docempparcod"), QStringLiteral("Filial")},
                              {QStringLiteral("docdlan"), QStringLiteral("Dt.Emissão")},
                              {QStringLiteral("cart_descricao"), QStringLiteral("Carteira")},
                              {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")},
                              {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                              {QStringLiteral("docv"), QStringLiteral("Valor")},
                              {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
                              {QStringLiteral("docnum"), QStringLiteral("Nº.Documento")},
                              {QStringLiteral("docbancod"), QStringLiteral("Cód.Banco")},
                              {QStringLiteral("docdevparcod"), QStringLiteral("Cód.Cli")},
                              {QStringLiteral("pardes"), QStringLiteral("Cliente")},
                              {QStringLiteral("doccod"), QStringLiteral("Cód.Doc")},
                              {QStringLiteral("docobs"), QStringLiteral("Observação")}});
    // Depends on rows listed, not on rows marked; the click itself checks that at least one is
    // marked.
    tbTransferir->setEnabled(gridDocumentos->rowCount() > 0);
    AtualizarStatus();
}

// An index outside the grid is ignored, so a caller may pass -1 when there is no current row.
void TFormTransfCart::MarcarLinha(int linha)
{
    if (linha < 0 || linha >= gridDocumentos->rowCount()) return;
    MarcarDocumento(gridDocumentos, linha);
    AtualizarStatus();
}

void TFormTransfCart::AtualizarStatus()
{
    // The sum is taken over ColValor, so a change to the column order in Selecionar has to keep
    // that constant on the value column. With three titles listed and two marked, of 100.00 and
    // 50.50, the line shows 2, 150.50 and 3.
    const auto [n, total] = TotaisMarcados(gridDocumentos, ColValor);
    StatusBarBoleto->setText(QStringLiteral("Nº títulos selecionados: %1    Total títulos selecionados: %2    Nº de Títulos: %3")
                                 .arg(n)
                                 .arg(total.paraTextoBR(2))
                                 .arg(gridDocumentos->rowCount()));
}

// Checks run from cheapest to final: the right, the destination, the marks, then the confirmation.
// Each one that fails leaves the grid and its marks untouched.
void TFormTransfCart::tbTransferirClick()
{
    // Asked again here because Selecionar enables the button by row count alone, without looking
    // at the user's rights.
    if (!exigirDireito(TDireito::Alterar)) return;
    // An empty field, a text that isn't a number and a typed 0 all give 0 and are refused alike.
    const int carteira = EditCartCod->text().trimmed().toInt();
    if (carteira == 0) {
        MostrarMensagem(QStringLiteral("Informe a carteira."), tmAdvertencia);
        // Focus moves only to a field that can be typed in.
        if (EditCartCod->isEnabled() && !EditCartCod->isReadOnly()) EditCartCod->setFocus();
        return;
    }
    // A document is identified by a pair of numbers, not one, and the pairs are gathered before
    // the question, so the transfer works on this list and not on the grid.
    QList<std::pair<int, int>> docs;
    for (int l = 0; l < gridDocumentos->rowCount(); ++l)
        if (DocumentoMarcado(gridDocumentos, l)) docs << ChaveDocumento(gridDocumentos, l);
    if (docs.isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um Título."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja transfeir de carteira os títulos selecionados?"), tmConfirmacao) != mrYes) return;
    try {
        TransferirCarteira(docs, carteira);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    // Runs after a failure as well as after success: an Excecao is shown and swallowed above, then
    // the list is read again. Other exception types leave the method before this point.
    Selecionar();
}

// Esc asks before closing only while titles are listed; with an empty grid it goes to the base
// form like the other keys.
void TFormTransfCart::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && gridDocumentos->rowCount() > 0) {
        // Zeroing the key, passed by reference, tells the caller it was consumed, whichever answer
        // is given.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
