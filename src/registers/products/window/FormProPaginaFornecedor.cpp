// The "Fornecedor" tab of the product window: the product's suppliers in the company, typed
// in a panel above their grid.
#include "registers/products/window/FormPro.h"
#include "registers/products/window/LookupsProduto.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/TextoParaValor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The five values of a supplier link, each typed with its kind: the panel's edit and choice,
// the grid's heading and the link's members.
struct ValorPainelFpe {
    // Object names under which criarPaginaFornecedor creates the pair of controls; the other
    // methods find them again through edit() and controle(), so a changed name here changes the
    // lookup everywhere at once.
    const char *edit;
    const char *combo;
    // Panel label and grid heading are decoded as UTF-8, since a label may hold accents ("Subst.
    // Tributária"), while the object names above are read as Latin-1.
    const char *rotulo;
    const char *coluna;
    // Pointers to members, not values: a loop over the table reads or writes each value and its
    // kind with valores.*v.valor and valores.*v.tipo, so no method spells out the five fields.
    std::optional<Decimal> ValoresFornecedor::*valor;
    QString ValoresFornecedor::*tipo;
};
// The order here fixes both layouts: entry 0 (Frete) goes to panel row 4 and grid column 5, entry
// 4 to row 8 and column 9. Headings and cells are filled by separate loops over this table, so a
// new or moved entry keeps them aligned.
const ValorPainelFpe kValoresFpe[] = {
    {"EditFpeFrete", "ComboFpeFreteTipo", "Frete", "Frete", &ValoresFornecedor::fpefrete, &ValoresFornecedor::fpefretetipovalor},
    {"EditFpeIPI", "ComboFpeIPITipo", "IPI", "IPI", &ValoresFornecedor::fpeipi, &ValoresFornecedor::fpeipitipovalor},
    {"EditFpeST", "ComboFpeSTTipo", "Subst. Tributária", "ST", &ValoresFornecedor::fpest, &ValoresFornecedor::fpesttipovalor},
    {"EditFpeOutrasDesp", "ComboFpeOutrasDespTipo", "Outras Desp.", "Outras Desp", &ValoresFornecedor::fpeoutrasdesp,
     &ValoresFornecedor::fpeoutrasdesptipovalor},
    {"EditFpeOutrasDespForn", "ComboFpeOutrasDespFornTipo", "Outras Desp. Fornecedor", "Outras Desp Forn",
     &ValoresFornecedor::fpeoutrasdespforn, &ValoresFornecedor::fpeoutrasdespforntipovalor},
};

// 'P' is a percentage; any other letter an amount.
QString textoTipoValor(const QString &tipo)
{
    // Trimmed and upper-cased first, so " p" still counts as a percentage. An empty kind falls on
    // the amount side.
    return tipo.trimmed().toUpper() == QLatin1String("P") ? QStringLiteral("Percentual") : QStringLiteral("Valor");
}

// An unset value shows nothing.
QString textoValorFpe(const std::optional<Decimal> &valor, const QString &tipo)
{
    if (!valor) return {};
    // A value of 10 with kind P reads "10 (Percentual)"; with V it reads "10 (Valor)".
    return FormatarNumero(QStringLiteral("#,##0.####"), *valor) + QStringLiteral(" (") + textoTipoValor(tipo) + QStringLiteral(")");
}

} // namespace

// Builds the panel, then the grid, then the signals, and clears the panel last, because
// LimparPainelFornecedor looks the controls up by name and needs them to exist.
void TFormPro::criarPaginaFornecedor()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetFornecedor"));
    auto *l = new QVBoxLayout(pagina);
    auto *grupo = new QGroupBox(QStringLiteral("Fornecedores"), pagina);
    grupo->setObjectName(QStringLiteral("GroupBoxFornecedor"));
    auto *g = new QGridLayout(grupo);
    // novoCodigo returns just the code edit. Its button and description are fetched below through
    // controle() by the names given here, so this call must come before those lines.
    QLineEdit *fornecedor =
        novoCodigo(grupo, QStringLiteral("EditFpeForn"), QStringLiteral("bbFpeForn"), QStringLiteral("EditFpeFornDes"), LookupsProduto::Fornecedor());
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), grupo), 0, 0);
    g->addWidget(fornecedor, 0, 1);
    g->addWidget(controle(QStringLiteral("bbFpeForn")), 0, 2);
    g->addWidget(controle(QStringLiteral("bbFpeFornMais")), 0, 3);
    g->addWidget(controle(QStringLiteral("EditFpeFornDes")), 0, 4, 1, 3);
    // Adds one labelled edit to the group: the label goes to the given column and the edit to the
    // next one, so a field takes two columns. EditFpeProdes at row 2, column 2 has its label in
    // column 2 and its edit in column 3. Each edit also joins m_somenteEdicao.
    const auto campo = [&](const char *nome, const char *rotulo, int linha, int coluna, int maximo) {
        QLineEdit *e = novoEdit(grupo, QString::fromLatin1(nome), maximo);
        m_somenteEdicao << e;
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), grupo), linha, coluna);
        g->addWidget(e, linha, coluna + 1);
        return e;
    };
    TCompCtrl::Create(campo("EditFpeCodProForn", "Código do Produto", 1, 0, 50))->MaiusculasSemAcento();
    auto *tipo = new QComboBox(grupo);
    tipo->setObjectName(QStringLiteral("ComboFpeTipo"));
    // The item data is the letter stored in fpetipo. The position matters too: other methods
    // select index 0 for Principal and 1 for Alternativo, so the two items must keep this order.
    tipo->addItem(QStringLiteral("Principal"), QStringLiteral("P"));
    tipo->addItem(QStringLiteral("Alternativo"), QStringLiteral("A"));
    m_controles.insert(tipo->objectName(), tipo);
    m_somenteEdicao << tipo;
    g->addWidget(new QLabel(QStringLiteral("Tipo"), grupo), 1, 2);
    g->addWidget(tipo, 1, 3);
    TCompCtrl::Create(campo("EditFpeQtMaster", "Qt. Master", 2, 0, 8))->SomenteNumeros();
    TCompCtrl::Create(campo("EditFpeProdes", "Descrição do Produto para o Fornecedor", 2, 2, 254))->MaiusculasSemAcento();
    // The values start at row 4 because row 3 is kept for the multiplier, which is added after the
    // loop. By Qt's default the tab order follows creation, which makes the multiplier the last
    // field reached, and Enter there records the supplier.
    int linhaValor = 4;
    for (const ValorPainelFpe &v : kValoresFpe) {
        TCompCtrl::Create(campo(v.edit, v.rotulo, linhaValor, 0, 15))->SomenteValorDecimal();
        auto *tipoValor = new QComboBox(grupo);
        tipoValor->setObjectName(QString::fromLatin1(v.combo));
        // Index 0 must stay Percentual and index 1 Valor: clearing the panel selects index 0, and
        // loading a supplier chooses between the two by index. The letters P and V are what
        // IncluirFornecedor stores.
        tipoValor->addItem(QStringLiteral("Percentual"), QStringLiteral("P"));
        tipoValor->addItem(QStringLiteral("Valor"), QStringLiteral("V"));
        m_controles.insert(tipoValor->objectName(), tipoValor);
        m_somenteEdicao << tipoValor;
        g->addWidget(new QLabel(QStringLiteral("Tipo"), grupo), linhaValor, 2);
        g->addWidget(tipoValor, linhaValor, 3);
        ++linhaValor;
    }
    TCompCtrl::Create(campo("EditFpeMult", "Multiplicador", 3, 0, 8))->SomenteValorDecimal();
    l->addWidget(grupo);

    GridFPE = new QTableWidget(pagina);
    GridFPE->setObjectName(QStringLiteral("DBGridFPE"));
    GridFPE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFPE->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Five fixed headings, five from kValoresFpe and two at the end make twelve columns, in the
    // same order in which mostrarFornecedores lists its cells.
    QStringList titulos = {QStringLiteral("Código"), QStringLiteral("Fornecedor"), QStringLiteral("Cod Produto"), QStringLiteral("Qt. Master"),
                           QStringLiteral("Tipo")};
    for (const ValorPainelFpe &v : kValoresFpe) titulos << QString::fromUtf8(v.coluna);
    titulos << QStringLiteral("Mult") << QStringLiteral("Des.Produto");
    GridFPE->setColumnCount(int(titulos.size()));
    GridFPE->setHorizontalHeaderLabels(titulos);
    l->addWidget(GridFPE, 1);

    // editingFinished can come on Enter and again when the focus leaves, so
    // CarregarFornecedorPainel must bear being run twice for one code; m_fornecedorAnterior serves
    // for that. The wrapper is there because an exception must not escape from a Qt slot.
    connect(fornecedor, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { CarregarFornecedorPainel(); }); });
    DeclararEnterProprio(edit(QStringLiteral("EditFpeMult")));
    InstalarRotinaTecla(edit(QStringLiteral("EditFpeMult")), [this](QChar &t) {
        if (t != u'\r') return;
        // The key is emptied before the supplier is recorded, so the Enter is used up here and
        // does nothing more in the edit.
        t = QChar();
        IncluirFornecedor();
    });
    connect(GridFPE, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // When the grid is emptied the row arrives as -1 and item() returns null, so the last
        // current supplier is kept instead of being overwritten with 0.
        if (GridFPE->item(linha, 0)) Edicao.fornecedorAtual = GridFPE->item(linha, 0)->text().toInt();
    });
    connect(GridFPE, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!Edicao.editando() || !GridFPE->item(linha, 0)) return;
        // setText does not emit editingFinished, so the load has to be called by hand. The row is
        // then treated just like a typed code, question included.
        edit(QStringLiteral("EditFpeForn"))->setText(GridFPE->item(linha, 0)->text());
        ExecutarTratandoExcecao([this] { CarregarFornecedorPainel(); });
    });
    PaginaFornecedor = AdicionarPaginaRolavel(PageControl, pagina, QStringLiteral("Fornecedor"));
    LimparPainelFornecedor();
}

// Brings the panel back to a new, empty entry. Each control is checked for null, so one that is
// not found is passed over.
void TFormPro::LimparPainelFornecedor()
{
    for (const char *nome : {"EditFpeForn", "EditFpeFornDes", "EditFpeCodProForn", "EditFpeProdes"})
        if (QLineEdit *e = edit(QString::fromLatin1(nome))) e->clear();
    for (const ValorPainelFpe &v : kValoresFpe) {
        if (QLineEdit *e = edit(QString::fromLatin1(v.edit))) e->clear();
        if (auto *c = qobject_cast<QComboBox *>(controle(QString::fromLatin1(v.combo)))) c->setCurrentIndex(0);
    }
    // Quantity and multiplier start at 1 rather than blank, since IncluirFornecedor would read a
    // blank as 0.
    if (QLineEdit *e = edit(QStringLiteral("EditFpeQtMaster"))) e->setText(QStringLiteral("1"));
    if (QLineEdit *e = edit(QStringLiteral("EditFpeMult"))) e->setText(QStringLiteral("1"));
    // Called with no supplier code, to get the kind suggested for the next entry. Any answer other
    // than "A" selects Principal.
    if (auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboFpeTipo"))))
        tipo->setCurrentIndex(Edicao.TipoSugeridoFornecedor(0, 0) == QLatin1String("A") ? 1 : 0);
    // Zero means that no existing link is being altered. It must be reset with the fields, or the
    // next supplier would be recorded as a change of the previous one.
    m_fornecedorAnterior = 0;
}

// Redraws the whole grid from the list held in Edicao, so it has to be called after each change to
// that list.
void TFormPro::mostrarFornecedores()
{
    const QList<FornecedorProduto> &lista = Edicao.produto.fornecedores;
    GridFPE->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const FornecedorProduto &f = lista[i];
        // The link holds just the supplier's code, so the name is read from the database, with one
        // query per row on every redraw.
        const QString nome = ValorTexto(SelecionarValor(QStringLiteral("Select pardes from par where  parcod= :0"), f.fpeforparcod));
        QStringList valores = {QString::number(f.fpeforparcod), nome, f.fpecodproforn, QString::number(f.fpeqtmaster),
                               f.fpetipo == QLatin1String("P") ? QStringLiteral("Principal") : QStringLiteral("Alternativo")};
        // A link without values still adds five blank cells; without them the multiplier and the
        // description would slip left from columns 10 and 11.
        for (const ValorPainelFpe &v : kValoresFpe)
            valores << (f.valores ? textoValorFpe((*f.valores).*v.valor, (*f.valores).*v.tipo) : QString());
        valores << FormatarNumero(QStringLiteral("#,##0.####"), f.fpemult) << f.fpeprodes;
        // The table takes ownership of each item and deletes the one it replaces, so redrawing
        // needs no clearing first.
        for (int c = 0; c < valores.size(); ++c) GridFPE->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
}

// Decides what a typed supplier code means: a new link, which just gets a suggested kind, or an
// existing one, for which the user chooses to alter, delete or cancel.
void TFormPro::CarregarFornecedorPainel()
{
    if (!Edicao.editando()) return;
    const int codigo = edit(QStringLiteral("EditFpeForn"))->text().trimmed().toInt();
    auto *tipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboFpeTipo")));
    // Empty or non-numeric text converts to 0 and is treated as not in the list.
    const int i = codigo > 0 ? Edicao.IndiceFornecedor(codigo) : -1;
    // The second test stops the question from coming back when the user leaves the code again
    // while already altering that same supplier.
    if (i < 0 || codigo == m_fornecedorAnterior) {
        // The kind is suggested just for a new entry; during an alteration the one on screen is
        // kept.
        if (m_fornecedorAnterior == 0) tipo->setCurrentIndex(Edicao.TipoSugeridoFornecedor(codigo, 0) == QLatin1String("A") ? 1 : 0);
        return;
    }
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        const FornecedorProduto f = Edicao.produto.fornecedores[i];
        edit(QStringLiteral("EditFpeCodProForn"))->setText(f.fpecodproforn);
        edit(QStringLiteral("EditFpeQtMaster"))->setText(QString::number(f.fpeqtmaster));
        // The "#0.####" mask has no thousands separator, unlike the grid's, because this text is
        // edited and read back by TextoParaValor.
        edit(QStringLiteral("EditFpeMult"))->setText(FormatarNumero(QStringLiteral("#0.####"), f.fpemult));
        edit(QStringLiteral("EditFpeProdes"))->setText(f.fpeprodes);
        tipo->setCurrentIndex(f.fpetipo == QLatin1String("P") ? 0 : 1);
        const ValoresFornecedor valores = f.valores.value_or(ValoresFornecedor());
        for (const ValorPainelFpe &v : kValoresFpe) {
            const std::optional<Decimal> &valor = valores.*v.valor;
            edit(QString::fromLatin1(v.edit))->setText(valor ? FormatarNumero(QStringLiteral("#0.####"), *valor) : QString());
            qobject_cast<QComboBox *>(controle(QString::fromLatin1(v.combo)))
                ->setCurrentIndex(textoTipoValor(valores.*v.tipo) == QLatin1String("Percentual") ? 0 : 1);
        }
        // From here on the panel stands for this link: GravarFornecedor receives the code as the
        // one being altered, even if the user then types another.
        m_fornecedorAnterior = f.fpeforparcod;
    } else if (resposta == QLatin1String("mrExcluir")) {
        Edicao.ExcluirFornecedor(codigo);
        mostrarFornecedores();
        LimparPainelFornecedor();
    } else {
        // Cancelling also clears the code, so the panel is not left with an existing supplier
        // typed as if it were new.
        LimparPainelFornecedor();
    }
}

// Gathers the panel into a FornecedorProduto, hands it to Edicao, and then refreshes the grid and
// empties the panel for the next supplier.
void TFormPro::IncluirFornecedor()
{
    if (!Edicao.editando()) return;
    try {
        const auto texto = [this](const char *nome) { return edit(QString::fromLatin1(nome))->text().trimmed(); };
        FornecedorProduto f;
        // A blank or non-numeric code becomes 0 and is passed on as such; this method makes no
        // check of its own.
        f.fpeforparcod = texto("EditFpeForn").toInt();
        f.fpecodproforn = texto("EditFpeCodProForn");
        f.fpeqtmaster = texto("EditFpeQtMaster").toInt();
        // Blank is turned into 0 here, so TextoParaValor is called just with text in it.
        f.fpemult = texto("EditFpeMult").isEmpty() ? Decimal(0) : TextoParaValor(texto("EditFpeMult"));
        f.fpeprodes = texto("EditFpeProdes");
        f.fpetipo = qobject_cast<QComboBox *>(controle(QStringLiteral("ComboFpeTipo")))->currentData().toString();
        // an empty value is stored null
        ValoresFornecedor valores;
        for (const ValorPainelFpe &v : kValoresFpe) {
            const QString t = texto(v.edit);
            // Blank and zero stay apart: an empty edit gives an unset value, which the grid leaves
            // blank, while a typed 0 is stored as 0 and shown with its kind.
            valores.*v.valor = t.isEmpty() ? std::optional<Decimal>() : std::optional<Decimal>(TextoParaValor(t));
            valores.*v.tipo = qobject_cast<QComboBox *>(controle(QString::fromLatin1(v.combo)))->currentData().toString();
        }
        f.valores = valores;
        // The second argument is 0 for a new link or the code of the one being altered. If this
        // throws, the lines below are skipped, so the typed data stays in the panel for
        // correction.
        Edicao.GravarFornecedor(f, m_fornecedorAnterior);
        mostrarFornecedores();
        LimparPainelFornecedor();
        edit(QStringLiteral("EditFpeForn"))->setFocus();
    } catch (const ExcecaoCampoProduto &e) {
        // The exception names the field it is about, so the focus goes there before the message.
        // This handler comes ahead of the general one because handlers are tried in order.
        focarCampo(e.campo());
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}
