/*
 * Edits the current company's list of sale restrictions in memory and saves it as a whole. Abrir
 * loads the lines and their version and shows them read-only; Alterar opens the entry line, where
 * leaving the product code looks for the product in the list and Enter in the days field adds or
 * replaces a line. Grid row i always shows m_linhas[i], so each change to the list is followed by
 * mostrarLinhas. Nothing reaches the database before Gravar, which sends the list with the version
 * read and then loads it again.
 */
#include "commercial/restrictions/FormRestrVenda.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// a typed code: its packaging when it has one (several open the list)
const QString kDescricaoProduto = QStringLiteral(
    "select u.uvecod, p.prodes, u.uvedes, u.uveun, u.uvemult from pro p join uve u on u.uveprocod = p.procod where p.procod = :0 "
    "and (select count(*) from uve x where x.uveprocod = p.procod) = 1");
// One row per packaging, so a product with three packagings appears three times. After the code,
// the columns follow the order of the edits given to the lookup (packaging code, description,
// packaging, unit, multiplier); reference and bar code come last, beyond those edits.
const QString kListaProdutos = QStringLiteral(
    "select procod as codigo,uvecod as EmbCod       ,prodes as descricao,uvedes as Embalagem, uveun as Unidade, uvemult as Mult        "
    ",cast(proref as varchar(15)) as Referencia,cast(uvecodbar as varchar(20)) as Codigo_Barra from pro      join uve on uveprocod = procod "
    "where prodes like :0 order by prodes");

// Grid positions, in the same order as the header labels and as the texts built in mostrarLinhas;
// the three must change together.
enum ColunaRestricao { cRestrCod, cRestrRef, cRestrProduto, cRestrEmbalagem, cRestrQtde, cRestrDias };

// A width of 0 leaves the size to the layout. Read-only edits also refuse the focus, so Tab goes
// from the product code straight to the quantity.
QLineEdit *EditRestricao(QWidget *pai, const char *nome, int largura, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) e->setFixedWidth(largura);
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}
} // namespace

TFormRestrVenda::TFormRestrVenda(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRestrVenda"));
    setWindowTitle(QStringLiteral("Restrição de Produtos"));
    definirKeyPreview(true);   // Enter in "Dias" reaches FormKeyPress
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RESTRIÇÃO DE VENDA"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoAjuda, BotaoSair}));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // editing the list and saving it both change the company's restrictions
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    LigarBotoesBarra<TFormRestrVenda>(this, {{"tbAlterar", &TFormRestrVenda::tbAlterarClick},
                                             {"tbGravar", &TFormRestrVenda::tbGravarClick}});
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    gbPro = new QGroupBox(corpo());
    gbPro->setObjectName(QStringLiteral("gbPro"));
    auto *linha = new QHBoxLayout(gbPro);
    EditProcod = EditRestricao(gbPro, "EditProcod", 80);
    // Nine digits reach 999999999 at most, which fits an int, so the toInt calls on this code
    // cannot overflow.
    EditProcod->setMaxLength(9);
    bbPro = new QToolButton(gbPro);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    bbPro->setFocusPolicy(Qt::NoFocus);
    EditProDes = EditRestricao(gbPro, "EditProDes", 0, true);
    EditUVECod = EditRestricao(gbPro, "EditUVECod", 0, true);
    // Hidden, but not idle: it holds the packaging code that the lookup or SairProduto puts there
    // and that IncluirLinha needs to identify the line.
    EditUVECod->hide();
    EditUVEDes = EditRestricao(gbPro, "EditUVEDes", 120, true);
    EditUn = EditRestricao(gbPro, "EditUn", 40, true);
    EditMult = EditRestricao(gbPro, "EditMult", 60, true);
    EditQtde = EditRestricao(gbPro, "EditQtde", 80);
    EditDias = EditRestricao(gbPro, "EditDias", 60);
    EditDias->setMaxLength(4);
    // Left to right order of the entry line; a null label adds the control alone. The product
    // description is the one that takes the spare width.
    const struct {
        const char *rotulo;
        QWidget *controle;
    } colunas[] = {{"Produto", EditProcod}, {nullptr, bbPro}, {nullptr, EditProDes}, {"Embalagem", EditUVEDes}, {"Un", EditUn},
                   {"Mult.", EditMult},     {"Qtde", EditQtde}, {"Dias", EditDias}};
    for (const auto &c : colunas) {
        if (c.rotulo) linha->addWidget(new QLabel(QString::fromUtf8(c.rotulo), gbPro));
        linha->addWidget(c.controle, c.controle == EditProDes ? 1 : 0);
    }
    linha->addWidget(EditUVECod);
    layout->addWidget(gbPro);
    // the lookup first: it takes the code's exit, which then asks about a product in the grid
    m_lookupProduto = TCriadorLookup::Create(EditProcod, {EditUVECod, EditProDes, EditUVEDes, EditUn, EditMult}, bbPro,
                                             [](QWidget *, int tipo, QString &sql) { sql = tipo == slDescricao ? kDescricaoProduto : kListaProdutos; });
    TCompCtrl::Create(EditProcod)->SomenteNumeros();
    TCompCtrl::Create(EditQtde)->SomenteValorDecimal();
    TCompCtrl::Create(EditDias)->SomenteNumeros();
    connect(EditProcod, &QLineEdit::editingFinished, this, &TFormRestrVenda::SairProduto);
    // leaving the entry line for a control outside it clears it
    connect(qApp, &QApplication::focusChanged, gbPro, [this](QWidget *antes, QWidget *agora) {
        // Moving from quantity to days stays inside gbPro and keeps the text, while a click on the
        // grid clears it. A null widget, as when the application loses the focus, changes nothing,
        // and isAncestorOf is false for a control in another window, so a dialog opened from the
        // entry line does not wipe what was typed.
        if (antes && agora && gbPro->isAncestorOf(antes) && !gbPro->isAncestorOf(agora) && isAncestorOf(agora)) LimparEntrada();
    });

    Grade = new QTableWidget(0, 6, corpo());
    Grade->setObjectName(QStringLiteral("DBGrid1"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Cod."), QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                                      QStringLiteral("Qtde"), QStringLiteral("Dias")});
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->horizontalHeader()->setSectionResizeMode(cRestrProduto, QHeaderView::Stretch);
    Grade->verticalHeader()->hide();
    // a double click takes the row's product into the entry line
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // Works in edit mode only. Setting the text does not emit editingFinished, so the question
        // about the existing line comes when the code is left, as for a typed code.
        if (!m_edicao || linha < 0 || linha >= m_linhas.size()) return;
        EditProcod->setText(QString::number(m_linhas.at(linha).produto));
        EditProcod->setFocus();
    });
    layout->addWidget(Grade, 1);
    definirModoEdicao(false);
    Abrir();
}

// Replaces the lines in memory, dropping edits not saved, and returns to read-only mode. The
// version must stay paired with the lines it was read with, since the save sends both.
void TFormRestrVenda::Abrir()
{
    const RestricoesVenda r = LerRestricoesVenda(EmpresaAtual);
    m_linhas = r.linhas;
    m_versao = r.versao;
    mostrarLinhas();
    definirModoEdicao(false);
}

// Alterar and Sair are enabled exactly when Gravar and the entry fields are not. The grid stays
// enabled in both modes, so its double click tests m_edicao itself, as SairProduto and
// IncluirLinha do.
void TFormRestrVenda::definirModoEdicao(bool edicao)
{
    m_edicao = edicao;
    tbAlterar->setEnabled(!edicao);
    tbSair->setEnabled(!edicao);
    tbGravar->setEnabled(edicao);
    EditProcod->setEnabled(edicao);
    bbPro->setEnabled(edicao);
    EditQtde->setEnabled(edicao);
    EditDias->setEnabled(edicao);
}

// Redraws the whole grid from m_linhas. The table owns its items, and setItem deletes the one it
// replaces, so repeated calls do not pile them up.
void TFormRestrVenda::mostrarLinhas()
{
    Grade->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LinhaRestricaoVenda &l = m_linhas.at(i);
        const QStringList textos{QString::number(l.produto), l.referencia, l.descricao, l.embalagemDescricao,
                                 FormatarNumero(QStringLiteral("#,##0.####"), l.quantidade), QString::number(l.dias)};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos.at(c));
            if (c == cRestrCod || c == cRestrQtde || c == cRestrDias) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grade->setItem(i, c, item);
        }
    }
}

// Touches the entry fields only, never the list. The hidden packaging code is cleared too, so that
// the next product does not inherit it.
void TFormRestrVenda::LimparEntrada()
{
    for (QLineEdit *e : {EditProcod, EditProDes, EditUVECod, EditUVEDes, EditUn, EditMult, EditQtde, EditDias}) e->clear();
}

void TFormRestrVenda::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    definirModoEdicao(true);
    EditProcod->setFocus();
}

// Runs when the code is confirmed or left. An empty code converts to 0 and is ignored, and a
// product not in the list goes on to the quantity without a question.
void TFormRestrVenda::SairProduto()
{
    const int produto = EditProcod->text().trimmed().toInt();
    if (!m_edicao || produto <= 0) return;
    int linha = -1;
    for (int i = 0; i < m_linhas.size() && linha < 0; ++i)
        if (m_linhas.at(i).produto == produto) linha = i;
    if (linha < 0) return;
    Grade->selectRow(linha);
    const QString resposta = PerguntarRegistroExistente();
    // Copies the line into the entry fields and leaves the list as it is; the change happens when
    // Enter in the days field makes IncluirLinha find the same product and packaging.
    if (resposta == QLatin1String("mrAlterar")) {
        const LinhaRestricaoVenda &l = m_linhas.at(linha);
        EditProDes->setText(l.descricao);
        EditUVECod->setText(QString::number(l.embalagem));
        EditUVEDes->setText(l.embalagemDescricao);
        // Unit and multiplier are not read from the line but from uve. If the packaging is not
        // found, value() returns a null QVariant instead of reading past the end of the list.
        const QVariantList uve = SelecionarValor(QStringLiteral("select uveun, uvemult from uve where uvecod = :0"), l.embalagem).toList();
        EditUn->setText(ValorTexto(uve.value(0)));
        EditMult->setText(ValorTexto(uve.value(1)));
        // No thousands grouping here, unlike the grid: this text is parsed again by
        // TextoParaValor.
        EditQtde->setText(FormatarNumero(QStringLiteral("0.####"), l.quantidade));
        EditDias->setText(QString::number(l.dias));
        EditQtde->setFocus();
    } else if (resposta == QLatin1String("mrExcluir")) {
        // Removed from memory only, until Gravar. The rows below move up one place, hence the
        // redraw before anything uses a row number again.
        m_linhas.removeAt(linha);
        mostrarLinhas();
        LimparEntrada();
        EditProcod->setFocus();
    } else {
        // Any other answer abandons the typed code and leaves the existing line untouched.
        LimparEntrada();
        EditProcod->setFocus();
    }
}

// Checks the entry fields from left to right and stops at the first failure, with the message and
// the focus on the field to correct; the list is not touched until all the checks have passed.
void TFormRestrVenda::IncluirLinha()
{
    if (!m_edicao) return;
    const auto recusar = [](const QString &mensagem, QLineEdit *foco) {
        MostrarMensagem(mensagem, tmAdvertencia);
        foco->setFocus();
    };
    if (EditProcod->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe o código."), EditProcod);
    if (EditQtde->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe a Quantidade."), EditQtde);
    if (EditDias->text().trimmed().isEmpty()) return recusar(QStringLiteral("Informe os Dias."), EditDias);
    const Decimal quantidade = TextoParaValor(EditQtde->text());
    // A typed 0 passes the empty test above and is stopped here. The days have no such test, so 0
    // days is accepted.
    if (quantidade <= Decimal()) return recusar(QStringLiteral("Informe a Quantidade."), EditQtde);
    const int produto = EditProcod->text().trimmed().toInt();
    const int embalagem = EditUVECod->text().trimmed().toInt();
    // the product and packaging as stored: a code typed over a stale description is refused
    const QVariantList pro = SelecionarValor(QStringLiteral("select p.prodes, p.proref, u.uvedes from pro p join uve u on u.uveprocod = p.procod "
                                                            "where p.procod = :0 and u.uvecod = :1"),
                                             {produto, embalagem})
                                 .toList();
    if (pro.isEmpty() || ValorTexto(pro.value(0)).isEmpty()) return recusar(QStringLiteral("Informe o código."), EditProcod);
    // The texts come from the database row just read, not from the edits on screen.
    LinhaRestricaoVenda l;
    l.produto = produto;
    l.embalagem = embalagem;
    l.quantidade = quantidade;
    l.dias = EditDias->text().trimmed().toInt();
    l.descricao = ValorTexto(pro.value(0));
    l.referencia = ValorTexto(pro.value(1));
    l.embalagemDescricao = ValorTexto(pro.value(2));
    // A line is identified by product and packaging together: product 10 with packaging 3 replaces
    // the line of that pair, while product 10 with packaging 4 is appended as another one.
    int linha = -1;
    for (int i = 0; i < m_linhas.size() && linha < 0; ++i)
        if (m_linhas.at(i).produto == produto && m_linhas.at(i).embalagem == embalagem) linha = i;
    if (linha >= 0)
        m_linhas[linha] = l;
    else {
        m_linhas << l;
        linha = int(m_linhas.size()) - 1;
    }
    // The redraw comes before the selection because an appended line has no grid row until then.
    mostrarLinhas();
    Grade->selectRow(linha);
    LimparEntrada();
    EditProcod->setFocus();
}

// Sends the complete list, so a line removed in the entry is simply absent from it. On a refusal
// the form stays in edit mode with the lines and version unchanged, and the user's work is kept.
void TFormRestrVenda::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aplicar as alterações?"), tmConfirmacao) != mrYes) return;
    try {
        // Lives only inside the try block: it is destroyed before the catch shows its message, and
        // before the list is loaded again.
        TAguardeProcessando aguarde;
        GravarRestricoesVenda(EmpresaAtual, m_linhas, m_versao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // Reloading brings the version that goes with the saved list, needed for the next save, and
    // ends the edit mode.
    Abrir();
}

void TFormRestrVenda::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (tecla == QLatin1Char('\r') && sender == EditDias) {
        // The key is consumed and the base method skipped, so its own handling of Enter does not
        // run after IncluirLinha has placed the focus. Enter in the other fields goes to the base
        // as usual.
        tecla = QChar();
        IncluirLinha();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}
