/*
 * Builds the window that loads one entered invoice into m_man, shows it, and lets part of it be
 * edited and saved. CarregarNota fills m_man and redraws; Alterar turns editing on; Gravar copies
 * the header boxes into m_man, saves through it and loads the invoice again, which ends the
 * editing. Item cells go another way: celulaAlterada hands each accepted change to m_man at once,
 * and the grid is rebuilt from there. Two flags steer the handlers: m_editando says whether typing
 * counts, and m_mostrando keeps the window's own writes from being taken for typing.
 */
#include "purchasing/entry/FormManNFEnt.h"

#include "edocs/nfe/ManutencaoNFSaida.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One grid column: campo names the value in an item's map, titulo is its UTF-8 caption, and
// editavel says whether its cells can be typed during editing.
struct TColunaManNF {
    const char *campo, *titulo;
    bool editavel;
};

// The position here is the grid's column number: headers, cells, celulaAlterada and the Enter key
// all index this table, so a column is added or moved in this one place. vlpis and vlcofins are
// calculated by mostrarItens, which knows them by name. At least one entry must stay editable, or
// the Enter loop in eventFilter would not end.
const TColunaManNF kColunasGradeManNF[] = {
    {"nfiprocod", "Código", false},        {"nfiuvecod", "Embalagem", false},       {"proref", "Ref", false},
    {"prodes", "Produto", false},          {"nfiqtde", "Qtde", false},              {"nfiuvemult", "Mult", false},
    {"nfivl", "Valor", true},              {"nfivldesc", "Vl.Desc", false},         {"nfiaprovcredicms", "Cred.ICMS.NF", true},
    {"estaprovcredicms", "Créd.ICMS.Pro", false}, {"nficfopcod", "CFOP", true},     {"nficsosncod", "CSOSN", true},
    {"nficstcod", "CST.ICMS", true},       {"nfibcicms", "BC.ICMS", true},          {"nfialiqicms", "Aliq.ICMS", true},
    {"nfivlicms", "Vl.ICMS", true},        {"nfibcicmsst", "BC.ICMS.Subst", true},  {"nfivlicmsst", "ICMS.Subst", true},
    {"nficstpiscofinscod", "CST.Pis/Cofins", true}, {"nfibcpis", "BC.PIS", true},   {"nfialiqpis", "Aliq.PIS", true},
    {"nfibcqtpis", "BC.QT.PIS", true},     {"nfivlpautapis", "Vl.Pauta.PIS", true}, {"nfivlpis", "Vl.PIS", true},
    {"vlpis", "Vl.PIS.Calc", false},       {"nfibccofins", "BC.COFINS", true},      {"nfialiqcofins", "Aliq.COFINS", true},
    {"nfibcqtcofins", "BC.QT.COFINS", true}, {"nfivlpautacofins", "Vl.Pauta.COFINS", true}, {"nfivlcofins", "Vl.COFINS", true},
    {"vlcofins", "Vl.COFINS.Calc", false}, {"nficstipicod", "CST.IPI", true},       {"nfialiqipi", "Aliq. IPI", true},
    {"nfivlipi", "Valor IPI", true},       {"nfivlisento", "Isento", true},         {"nfivloutros", "Vl.Outros", true},
    {"nfivldespnrat", "Desp.Não.Rat", true}, {"nfivldesprat", "Desp.Rat", false},   {"nfivlfrete", "Frete", true},
    {"nfivlseguro", "Seguro", false},      {"nficbenef", "Cod.Beneficio", true}};
constexpr int kQtdeColunasManNF = int(sizeof(kColunasGradeManNF) / sizeof(kColunasGradeManNF[0]));

// Text of a value for a box or cell: decimals with two places, dates without their time, the rest
// as Qt converts it. The date pattern is the one Gravar and sairSaida parse, so all three must
// change together.
QString textoManNF(const QVariant &v)
{
    if (v.typeId() == qMetaTypeId<Decimal>()) return ValorDecimal(v).paraTextoBR(2, false);
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

QLineEdit *edicaoManNF(const QString &nome, QWidget *pai, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}

// Columns held as dates: the constructor gives them the date mask, and Gravar parses the editable
// ones as dates instead of amounts.
bool ehDataManNF(const QString &c) { return c == QLatin1String("nfdtemi") || c == QLatin1String("nfdtsai") || c == QLatin1String("nfcadhorario"); }

} // namespace

// Builds and connects the controls, then ends with CarregarNota(0), which leaves an empty window
// where only the search and exit buttons work.
TFormManNFEnt::TFormManNFEnt(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormManNFEnt"));
    setWindowTitle(QStringLiteral("Manutenção de Notas de Entrada"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1200, 690);
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(TituloPainel, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        return b;
    };
    tbAlterar = botao("tbAlterar", "&Alterar");
    tbGravar = botao("tbGravar", "&Gravar");
    tbBuscar = botao("tbBuscar", "&Buscar");
    tbSair = botao("tbSair", "&Sair");
    barra->addStretch();
    layout->addLayout(barra);

    auto *cab = new QGroupBox(corpo());
    auto *g = new QGridLayout(cab);
    // changeable, then read-only header columns with their captions
    const std::pair<const char *, const char *> campos[] = {
        {"nfnum", "Número"},        {"nfserie", "Série"},           {"nfopnfcod", "Operação"},       {"nfparcod", "Fornecedor"},
        {"nfdtemi", "Dt.Emissão"},  {"nfdtsai", "Dt.Saída"},        {"nfcadhorario", "Dt.Lançamento"}, {"nftipofrete", "Tipo Frete"},
        {"nfpesoliq", "Peso Líq."}, {"nfpesobruto", "Peso Bruto"},  {"nfespecievolume", "Espécie"},  {"nfvol", "Volumes"},
        {"nfbcicms", "Base ICMS"},  {"nfvlicms", "Valor ICMS"},     {"nfbcicmsst", "Base ICMS ST"},  {"nfvlicmsst", "Valor ICMS ST"},
        {"nfvlpro", "Valor Produtos"}, {"nfvlfrete", "Valor Frete"}, {"nfvlseguro", "Valor Seguro"}, {"nfvloutrasdesp", "Outras Despesas"},
        {"nfvldesc", "Desconto"},   {"nfvlipi", "Valor IPI"},       {"nfvlisento", "Isento"},        {"nfvloutros", "Outros"},
        {"nfvl", "Valor Total"},    {"nftranspcod", "Transportadora"}};
    int n = 0;
    for (const auto &[coluna, rotulo] : campos) {
        const QString c = QString::fromLatin1(coluna);
        auto *e = edicaoManNF(QStringLiteral("DBEdit_") + c, cab, true);
        // The mask keeps its separators in an unfilled box, so text() gives "//" and not an empty
        // text; the date parsers take that as invalid.
        if (ehDataManNF(c)) e->setInputMask(QStringLiteral("99/99/9999"));
        // value edits take the keys of a value: digits and the decimal comma
        if (c.startsWith(QLatin1String("nfvl")) || c.startsWith(QLatin1String("nfbc")) || c.startsWith(QLatin1String("nfpeso")))
            TCompCtrl::Create(e)->SomenteValorDecimal();
        // Campos is keyed by column name, and mostrar, definirEdicao and Gravar work through those
        // keys; value() of an unknown name gives a null pointer.
        Campos.insert(c, e);
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), n / 4, (n % 4) * 2);
        g->addWidget(e, n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    // First free row under the header fields: 26 fields fill rows 0 to 6, and 26 / 4 + 1 gives 7.
    // What follows is placed relative to it: the second group in rows 7 and 8, the button in row
    // 9, the notes in row 10.
    int linha = n / 4 + 1;
    EditOpNFDes = edicaoManNF(QStringLiteral("EditOpNFDes"), cab, true);
    EditCNPJ = edicaoManNF(QStringLiteral("EditCNPJ"), cab, true);
    EditForDes = edicaoManNF(QStringLiteral("EditForDes"), cab, true);
    EditForFan = edicaoManNF(QStringLiteral("EditForFan"), cab, true);
    EditMun = edicaoManNF(QStringLiteral("EditMun"), cab, true);
    EditTDes = edicaoManNF(QStringLiteral("EditTDes"), cab, true);
    DBEditChave = edicaoManNF(QStringLiteral("DBEditChave"), cab, true);
    bbT = new QToolButton(cab);
    bbT->setObjectName(QStringLiteral("bbT"));
    bbT->setText(QStringLiteral("..."));
    // Clicking a button without focus does not take the focus from the carrier box, so the click
    // alone does not set off that box's editingFinished lookup.
    bbT->setFocusPolicy(Qt::NoFocus);
    cbModelo = new QComboBox(cab);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // mostrar picks these by index, 0 for a model starting with 55 and 1 for anything else, even
    // an empty one, so their order matters. Gravar stores the whole caption.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    const std::pair<const char *, QWidget *> outros[] = {{"Desc. Operação", EditOpNFDes}, {"CNPJ", EditCNPJ},  {"Razão Social", EditForDes},
                                                         {"Fantasia", EditForFan},        {"Município", EditMun}, {"Transp.", EditTDes},
                                                         {"Chave", DBEditChave},          {"Modelo", cbModelo}};
    n = 0;
    for (const auto &[rotulo, w] : outros) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), linha + n / 4, (n % 4) * 2);
        g->addWidget(w, linha + n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    g->addWidget(bbT, linha + 2, 0);
    Mnfobs = new QPlainTextEdit(cab);
    Mnfobs->setObjectName(QStringLiteral("Mnfobs"));
    Mnfobs->setMaximumHeight(50);
    g->addWidget(new QLabel(QStringLiteral("Observação"), cab), linha + 3, 0);
    g->addWidget(Mnfobs, linha + 3, 1, 1, 7);
    layout->addWidget(cab);

    layout->addWidget(new QLabel(QStringLiteral("Itens da NF"), corpo()));
    DBGridNFI = new QTableWidget(0, kQtdeColunasManNF, corpo());
    DBGridNFI->setObjectName(QStringLiteral("DBGridNFI"));
    QStringList titulos;
    for (const auto &c : kColunasGradeManNF) titulos << QString::fromUtf8(c.titulo);
    DBGridNFI->setHorizontalHeaderLabels(titulos);
    DBGridNFI->installEventFilter(this);
    layout->addWidget(DBGridNFI, 1);

    GroupTotais = new QGroupBox(QStringLiteral("Totais Itens"), corpo());
    auto *t = new QHBoxLayout(GroupTotais);
    const auto total = [this, t](QLabel *&l, const char *nome, const char *rotulo) {
        t->addWidget(new QLabel(QString::fromUtf8(rotulo), GroupTotais));
        l = new QLabel(GroupTotais);
        l->setObjectName(QString::fromLatin1(nome));
        t->addWidget(l);
    };
    total(lbBCICMS, "lbBCICMS", "Base ICMS:");
    total(lbVLICMS, "lbVLICMS", "Valor ICMS:");
    total(lbBCICMSST, "lbBCICMSST", "Base ICMS ST:");
    total(lbVLICMSST, "lbVLICMSST", "Valor ICMS ST:");
    total(lbVlProdutos, "lbVlProdutos", "Valor Produtos:");
    total(lbVLIPI, "lbVLIPI", "Valor IPI:");
    layout->addWidget(GroupTotais);

    connect(tbAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // cellChanged also fires for items set by code, hence the m_mostrando test at the top of
    // celulaAlterada.
    connect(DBGridNFI, &QTableWidget::cellChanged, this, &TFormManNFEnt::celulaAlterada);
    connect(Campos.value(QStringLiteral("nfdtsai")), &QLineEdit::editingFinished, this, &TFormManNFEnt::sairSaida);
    connect(Campos.value(QStringLiteral("nftranspcod")), &QLineEdit::editingFinished, this, &TFormManNFEnt::sairTransportadora);
    connect(bbT, &QToolButton::clicked, this, [this] {
        if (!m_editando) return;
        QLineEdit *e = Campos.value(QStringLiteral("nftranspcod"));
        PesquisarCodigoSemFonte({e}, {EditTDes},
                                QStringLiteral("select forparcod as cod,cast(pardes as varchar(254)) as Razao from forn join par on pardes like :0 "
                                               "and fortforcod='TR' and forparcod=parcod order by pardes"),
                                false);
    });
    CarregarNota(0);
}

// Loads an invoice and shows it read-only. A code of zero or less, or one that m_man cannot load,
// gives the empty window. Gravar also ends here, so a finished save leaves editing mode through
// this method.
void TFormManNFEnt::CarregarNota(int nfcod)
{
    // Set at every load, because the reset below replaces the whole object.
    m_man.Empresa = EmpresaAtual;
    m_man.Funcionario = ParceiroUsuarioLogado;
    if (nfcod <= 0 || !m_man.Carregar(nfcod)) {
        m_man = TManutencaoNFEntrada();
        m_man.Cabecalho.clear();
        m_man.Itens.clear();
    }
    // Before mostrar: mostrarItens makes the cells editable or not by m_editando, and
    // definirEdicao enables Alterar by the header just loaded.
    definirEdicao(false);
    mostrar();
}

void TFormManNFEnt::mostrar()
{
    // Marks the writes below as the window's own. It is a plain flag, not a counter, and
    // mostrarItens raises and drops it by itself, so that call comes after it is lowered.
    m_mostrando = true;
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i) i.value()->setText(textoManNF(m_man.Cabecalho.value(i.key())));
    EditOpNFDes->setText(m_man.OperacaoDes);
    EditCNPJ->setText(m_man.FornecedorCNPJ);
    EditForDes->setText(m_man.FornecedorNome);
    EditForFan->setText(m_man.FornecedorFantasia);
    EditMun->setText(m_man.FornecedorMunicipio);
    EditTDes->setText(m_man.TransportadoraDes);
    DBEditChave->setText(m_man.Chave);
    cbModelo->setCurrentIndex(m_man.Modelo.startsWith(QLatin1String("55")) ? 0 : 1);
    Mnfobs->setPlainText(m_man.Observacao);
    m_mostrando = false;
    mostrarItens();
}

// Rebuilds the whole grid from m_man.Itens, so what m_man refused or changed shows at once. Row l
// of the grid is item l of the vector; celulaAlterada relies on that when it passes the row to
// DefinirItem.
void TFormManNFEnt::mostrarItens()
{
    m_mostrando = true;
    DBGridNFI->setRowCount(int(m_man.Itens.size()));
    for (int l = 0; l < int(m_man.Itens.size()); ++l) {
        const QVariantMap &v = m_man.Itens[size_t(l)].valores;
        for (int c = 0; c < kQtdeColunasManNF; ++c) {
            const QString campo = QString::fromLatin1(kColunasGradeManNF[c].campo);
            QString texto;
            if (campo == QLatin1String("vlpis")) texto = TManutencaoNFEntrada::CalcularPis(v).arredondado(2).paraTextoBR(2, false);
            else if (campo == QLatin1String("vlcofins")) texto = TManutencaoNFEntrada::CalcularCofins(v).arredondado(2).paraTextoBR(2, false);
            else texto = textoManNF(v.value(campo));
            auto *item = new QTableWidgetItem(texto);
            // New items are editable by default, so the flag is removed here; a cell can be typed
            // only when its column allows it and editing is on. Changing m_editando does not reach
            // cells already made.
            if (!kColunasGradeManNF[c].editavel || !m_editando) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The table owns the item and deletes the one it replaces, so no item pointer may be
            // kept across a redraw.
            DBGridNFI->setItem(l, c, item);
        }
    }
    m_mostrando = false;
    atualizarTotaisItens();
}

// The labels are sums over m_man's items, not over the cell texts, so they follow what DefinirItem
// accepted.
void TFormManNFEnt::atualizarTotaisItens()
{
    const auto f = [this](const char *c) { return FormatarNumero(QStringLiteral("#,##0.00"), m_man.SomaItens(QLatin1String(c))); };
    lbBCICMS->setText(f("nfibcicms"));
    lbVLICMS->setText(f("nfivlicms"));
    lbBCICMSST->setText(f("nfibcicmsst"));
    lbVLICMSST->setText(f("nfivlicmsst"));
    lbVlProdutos->setText(f("nfivl"));
    lbVLIPI->setText(f("nfivlipi"));
}

// Switches the window between viewing and editing. The flags of the cells are not touched here, so
// a caller that turns editing on must redraw the items afterwards, as Alterar does.
void TFormManNFEnt::definirEdicao(bool editando)
{
    m_editando = editando;
    const bool temNota = !m_man.Cabecalho.isEmpty();
    // A header box opens only when editing is on and m_man lists its column as editable; the
    // others stay read-only.
    for (auto i = Campos.cbegin(); i != Campos.cend(); ++i)
        i.value()->setReadOnly(!editando || !TManutencaoNFEntrada::ColunasCabecalhoEditaveis().contains(i.key()));
    DBEditChave->setReadOnly(!editando);
    Mnfobs->setReadOnly(!editando);
    cbModelo->setEnabled(editando);
    bbT->setEnabled(editando);
    tbAlterar->setEnabled(!editando && temNota);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    DBGridNFI->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Needs the change right and a loaded invoice; an empty header means there is none.
void TFormManNFEnt::Alterar()
{
    if (!exigirDireito(TDireito::Alterar) || m_man.Cabecalho.isEmpty()) return;
    definirEdicao(true);
    mostrarItens();
    Campos.value(QStringLiteral("nfdtemi"))->setFocus();
}

// Searches only outside editing, so a half-typed invoice is not replaced. codigo is a box on no
// window that merely receives the chosen code.
void TFormManNFEnt::Buscar()
{
    if (m_editando) return;
    QLineEdit codigo;
    // the search brings at most 200 invoices (its own limit, not the list's 50)
    if (!PesquisarCodigoSemFonte({&codigo}, {}, TManutencaoNFEntrada::SqlBusca(), false, true, false, {EmpresaAtual})) return;
    if (codigo.text().toInt() > 0) CarregarNota(codigo.text().toInt());
}

// Reads the header boxes into m_man by kind of column, then lets m_man check and write. The item
// cells are already there through celulaAlterada. A refusal returns with m_editando still true and
// the typed texts in place; FormClose tells a failed save by that.
void TFormManNFEnt::Gravar()
{
    if (!exigirDireito(TDireito::Alterar) || !m_editando) return;
    // the header typed
    for (const QString &c : TManutencaoNFEntrada::ColunasCabecalhoEditaveis()) {
        const QString t = Campos.value(c)->text().trimmed();
        if (ehDataManNF(c)) {
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            // An unfilled or impossible date is stored as null.
            m_man.Cabecalho[c] = d.isValid() ? QVariant(d) : QVariant();
        } else if (c == QLatin1String("nfparcod") || c == QLatin1String("nftranspcod")) {
            m_man.Cabecalho[c] = t.toInt();
        } else if (c == QLatin1String("nfespecievolume")) {
            m_man.Cabecalho[c] = t;
        } else {
            // Whatever is not a date, one of the two codes or nfespecievolume is read as a value,
            // so a new editable text column needs its own branch above.
            m_man.Cabecalho[c] = QVariant::fromValue(TextoParaValor(t));
        }
    }
    m_man.Modelo = cbModelo->currentText();
    m_man.Chave = DBEditChave->text();
    m_man.Observacao = Mnfobs->toPlainText();
    // m_man asks its questions through this function and so needs no window itself; it is set at
    // each save because CarregarNota may have replaced the object.
    m_man.Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    try {
        m_man.Gravar();
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The refusal names its box, and the focus goes there. nfechave is mapped by hand because
        // DBEditChave is not in Campos; a name found in neither place only gets the message.
        if (QLineEdit *campo = e.caixa() == QLatin1String("nfechave") ? DBEditChave : Campos.value(e.caixa())) campo->setFocus();
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    CarregarNota(m_man.Cabecalho.value(QStringLiteral("nfcod")).toInt());
}

// Takes one typed cell through three steps: a code column is checked against its table, m_man
// accepts or refuses the text, and the grid is redrawn. Example: a CFOP that exists goes straight
// to DefinirItem; one that does not opens the list, and the code picked there is passed on instead
// of the typed one.
void TFormManNFEnt::celulaAlterada(int linha, int coluna)
{
    if (m_mostrando || !m_editando || coluna < 0 || coluna >= kQtdeColunasManNF) return;
    const QString campo = QString::fromLatin1(kColunasGradeManNF[coluna].campo);
    QString texto = DBGridNFI->item(linha, coluna)->text().trimmed();
    // a code column: the code must exist, else its list; a cancelled list keeps the old one
    const QString descrever = SQLPesquisaGrade(campo, 1);
    // Columns without a lookup give an empty query and skip the check; so does an emptied cell,
    // which goes to DefinirItem as it is.
    if (!descrever.isEmpty() && !texto.isEmpty()) {
        QVariantList parametros{texto};
        if (campo == QLatin1String("nficstpiscofinscod")) parametros << EmpresaAtual;
        if (!ExisteRegistro(descrever, parametros)) {
            QLineEdit escolhido;
            const QVariantList extra = campo == QLatin1String("nficstpiscofinscod") ? QVariantList{EmpresaAtual} : QVariantList{};
            if (!PesquisarCodigoSemFonte({&escolhido}, {}, SQLPesquisaGrade(campo, 2), false, true, true, extra) || escolhido.text().isEmpty()) {
                // m_man was not changed yet, so the redraw brings back the old code.
                mostrarItens();
                DBGridNFI->setCurrentCell(linha, coluna);
                return;
            }
            texto = escolhido.text();
        }
    }
    // The row number doubles as the index into m_man.Itens. An empty answer means accepted; a text
    // is the reason for refusing.
    const QString msg = m_man.DefinirItem(linha, campo, texto);
    if (!msg.isEmpty()) MostrarMensagem(msg, tmAdvertencia);
    // the row as it now stands (a refused value back to what it was), and the totals
    mostrarItens();
    DBGridNFI->setCurrentCell(linha, coluna);
}

// Query for a code column: tipo 1 tests one exact code, any other value lists codes by a pattern
// in :0. An empty result means the column has no lookup, and callers use it as that test. For
// nficstpiscofinscod the caller must add the company as :1 in both forms.
QString TFormManNFEnt::SQLPesquisaGrade(const QString &coluna, int tipo) const
{
    if (coluna == QLatin1String("nficfopcod")) {
        // The valid CFOPs depend on the supplier: the origin letter is worked out from the
        // header's nfparcod and the current company, so one code can pass for one supplier and be
        // refused for another.
        const QString letra = ManutencaoNFSaida::LetraOrigemCFOP(m_man.Cabecalho.value(QStringLiteral("nfparcod")).toInt(), EmpresaAtual);
        // the letter is one of three fixed texts, never typed
        return tipo == 1 ? QStringLiteral("select cfopcod as Código from cfop where cfopcod = :0 and cfopnat='E' and cfoporig='") + letra + QLatin1Char('\'')
                         : QStringLiteral("select cfopcod as Código,cast(cfopdes as varchar(200)) as CFOP from cfop where cast(cfopcod as varchar(254)) like :0 "
                                          "and cfopnat='E' and cfoporig='") +
                               letra + QStringLiteral("' order by cfopcod");
    }
    if (coluna == QLatin1String("nficstcod"))
        return tipo == 1 ? QStringLiteral("select cstcod from cst where cstcod = :0")
                         : QStringLiteral("select cstcod as CST,csttributacao AS Descrição,cstorigem AS Origem from cst where cast(cstorigem as varchar(254)) "
                                          "like :0 order by csttributacao");
    if (coluna == QLatin1String("nficstpiscofinscod"))
        return tipo == 1 ? QStringLiteral("select cstpiscofins_descricao from cstpiscofins where cstpiscofins_cod = :0 and cstpiscofins_nat in ('E','A') "
                                          "and cstpiscofins_regtribcod = (select empregtribcod from emp where empparcod = :1)")
                         : QStringLiteral("select cstpiscofins_cod as CST, cstpiscofins_descricao as Descrição from cstpiscofins where cstpiscofins_descricao like :0 "
                                          "and cstpiscofins_nat in ('E','A') and cstpiscofins_regtribcod = (select empregtribcod from emp where empparcod = :1) "
                                          "order by cstpiscofins_descricao");
    // Both forms keep only codes below 50: 49 can pass, 50 cannot. The comparison is numeric, so
    // cst_ipicod must hold digits.
    if (coluna == QLatin1String("nficstipicod"))
        return tipo == 1 ? QStringLiteral("select cst_ipicod from cst_ipi where cst_ipicod=:0 and cast(cst_ipicod as integer) < 50 ")
                         : QStringLiteral("select cst_ipicod as CST,cst_ipides AS Descrição from cst_ipi where cst_ipides like :0 and cast(cst_ipicod as integer) < 50 "
                                          "order by cst_ipides");
    return QString();
}

// Opens the list of codes for a cell. A column with no list, or a cancelled choice, changes
// nothing.
void TFormManNFEnt::PesquisarCelula(int linha, int coluna)
{
    if (!m_editando || coluna < 0 || coluna >= kQtdeColunasManNF || linha < 0) return;
    const QString campo = QString::fromLatin1(kColunasGradeManNF[coluna].campo);
    const QString sql = SQLPesquisaGrade(campo, 2);
    if (sql.isEmpty()) return;
    QLineEdit escolhido;
    const QVariantList parametros = campo == QLatin1String("nficstpiscofinscod") ? QVariantList{EmpresaAtual} : QVariantList{};
    if (!PesquisarCodigoSemFonte({&escolhido}, {}, sql, false, true, true, parametros) || escolhido.text().isEmpty()) return;
    // Changing the cell's text fires cellChanged, so celulaAlterada checks and stores the code as
    // if it had been typed; nothing needs to be written to m_man here.
    DBGridNFI->item(linha, coluna)->setText(escolhido.text());
}

// Gives Enter and space their own meaning in the grid while editing; other events and keys go on
// to the base class.
bool TFormManNFEnt::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter moves to the next column that can be typed; past the last one, to the next row
    if (objeto == DBGridNFI && evento->type() == QEvent::KeyPress && m_editando) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && DBGridNFI->rowCount() > 0) {
            // With no current cell the row becomes 0 and the column starts at -1, so the search
            // begins at column 0 and stops at nfivl, column 6, the first that can be typed.
            int l = qMax(DBGridNFI->currentRow(), 0), c = DBGridNFI->currentColumn();
            do {
                if (++c >= kQtdeColunasManNF) {
                    // Wraps to the next row but not past the last one: Enter on the last column of
                    // the last row returns to column 6 of that same row.
                    c = 0;
                    l = qMin(l + 1, DBGridNFI->rowCount() - 1);
                }
            } while (!kColunasGradeManNF[c].editavel);
            DBGridNFI->setCurrentCell(l, c);
            return true;
        }
    }
    if (objeto == DBGridNFI && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space && m_editando) {
        const int c = DBGridNFI->currentColumn();
        const QString campo = c >= 0 && c < kQtdeColunasManNF ? QString::fromLatin1(kColunasGradeManNF[c].campo) : QString();
        if (!SQLPesquisaGrade(campo, 2).isEmpty()) {
            PesquisarCelula(DBGridNFI->currentRow(), c);
            return true;   // the space is swallowed
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Runs when the departure date box is left. It warns and puts the focus back but leaves the text
// as typed, and does nothing while the emission or departure date is incomplete.
void TFormManNFEnt::sairSaida()
{
    if (!m_editando) return;
    const QDate emissao = QDate::fromString(Campos.value(QStringLiteral("nfdtemi"))->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate saida = QDate::fromString(Campos.value(QStringLiteral("nfdtsai"))->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate cadastro = QDate::fromString(Campos.value(QStringLiteral("nfcadhorario"))->text(), QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid() || !saida.isValid()) return;
    if (emissao > saida) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        Campos.value(QStringLiteral("nfdtsai"))->setFocus();
        return;
    }
    // The operation type is read from the database only when the departure is later than the entry
    // date. A departure one day after entry is reported for type EF and accepted for other types.
    if (cadastro.isValid() && saida > cadastro &&
        ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod=:0"), m_man.Cabecalho.value(QStringLiteral("nfopnfcod")).toInt()))
                .trimmed() == QLatin1String("EF")) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data de cadastro."), tmAdvertencia);
        Campos.value(QStringLiteral("nfdtsai"))->setFocus();
    }
}

// Refreshes only the carrier's description; the code itself reaches m_man in Gravar. The match is
// limited to parties registered as TR, as in the list behind bbT.
void TFormManNFEnt::sairTransportadora()
{
    QLineEdit *e = Campos.value(QStringLiteral("nftranspcod"));
    if (!m_editando) return;
    EditTDes->setText(ValorTexto(SelecionarValor(
        QStringLiteral("select pardes from forn join par on forparcod = :0 and fortforcod='TR' and forparcod=parcod"), e->text().toInt())));
}

// Closing while editing asks first: cancel keeps the window open, no drops the changes, yes saves.
void TFormManNFEnt::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            Gravar();
            // Gravar returns nothing; editing still on means the save was refused, so the window
            // stays open with the typed data.
            if (m_editando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        }
    }
    TFormBase::FormClose(sender, acao);
}
