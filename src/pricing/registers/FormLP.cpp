/*
 * Edits a price book together with the grid of columns it offers, and saves both as one unit.
 * Callbacks on EstadoCRUD1 refill the grid through carregarColunas and reset what can be changed
 * through atualizarBotoes. Typed column values live only in the grid's cells until tbGravarClick
 * reads them by position, so the constructor, carregarColunas, aplicarEdicaoColunas and
 * tbGravarClick must agree on the order of the grid's columns. The save writes the book's row,
 * then its columns, then applies the base book.
 */
#include "pricing/registers/FormLP.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/FormAguarde.h"
#include "framework/input/CompCtrl.h"
#include "pricing/registers/ColunasLivro.h"
#include "pricing/registers/Marcacao.h"
#include "framework/text/TextoParaValor.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace {
// Fetches the three descriptions in one row: state, company, base book. The order must match the
// list of edits given to CarregarDescricoes. As subselects they come back null when nothing
// matches, for example in a book without a base, and the row itself is still returned.
const QString kDescricoes = QStringLiteral(
    "select (select ufdes from uf where  ufsigla = lpuf ), (select pardes from par where parcod = lpempparcod ), "
    "(select lplp.lpdes from lp as lplp where lplp.lpcod = l.lplpcod ) from lp as l where l.lpcod = :0");

} // namespace

TFormLP::TFormLP(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formlp"), pai)
{
    setObjectName(QStringLiteral("FormLP"));
    setWindowTitle(QStringLiteral("Manutenção do Livro de Preço"));
    definirTitulo(QStringLiteral("LIVRO DE PREÇO [V25.08.11.1]"));

    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("lpdes"), 80);
    // Both queries join emp, so a party that is not a company is neither listed nor described
    // here.
    Empresa = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditEmpCod"), QStringLiteral("Empresa"), QStringLiteral("lpempparcod"), 9,
                                   {.botao = "bbEmp",
                                    .dica = "Listagem de Empresas",
                                    .descricoes = {"EditEmpDes"},
                                    .sqlDescricao = "select pardes from par join emp on parcod=empparcod where parcod = :0",
                                    .sqlLista = "select parcod as Código,pardes as Empresa from par join emp on parcod=empparcod "
                                                "where pardes like :0 order by pardes"});
    UF = AdicionarCampoCodigo(Painel, QStringLiteral("DBEdit6"), QStringLiteral("UF"), QStringLiteral("lpuf"), 2,
                              {.botao = "bbUF",
                               .dica = "Listagem de Estados",
                               .descricoes = {"editUFDes"},
                               .sqlDescricao = "Select ufdes from uf where ufsigla = :0",
                               .sqlLista = "Select ufsigla,ufdes from uf where ufdes like :0 order by ufdes"});
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("% Frete"), QStringLiteral("lppercfrete"), 12);

    auto *grupo = new QLabel(QStringLiteral("Livro Base"), Painel);
    grupo->setObjectName(QStringLiteral("GroupBoxLivroBase"));
    Painel->adicionarLinha(QString(), {grupo});
    LivroBase = AdicionarCampoCodigo(Painel, QStringLiteral("DBEdit3"), QStringLiteral("Livro Base"), QStringLiteral("lplpcod"), 9,
                                     {.botao = "bbLPLPCod",
                                      .dica = "Listagem de Livros de Preço",
                                      .descricoes = {"EditLPLPDes"},
                                      .sqlDescricao = "select lpdes from lp where lpcod = :0",
                                      .sqlLista = "select lpcod as Codigo, lpdes as Descricao from lp where lpdes like :0 order by lpdes"});
    auto *aplicar = new QLabel(QStringLiteral("Aplicar a partir do livro base:"), Painel);
    aplicar->setObjectName(QStringLiteral("LabelAplicar"));
    Painel->adicionarLinha(QString(), {aplicar});
    DBEdit4 = Painel->adicionarCampo(QStringLiteral("DBEdit4"), QStringLiteral("%Majoração"), QStringLiteral("lplpperc"), 12);
    DBCheckMargem = CriarMarcacao(Painel, QStringLiteral("DBCheckMargem"), QStringLiteral("Marg.Ideal"), QStringLiteral("lpaplicmgideallpbase"));
    DBCheckDesconto = CriarMarcacao(Painel, QStringLiteral("DBCheckDesconto"), QStringLiteral("%Desconto"), QStringLiteral("lpaplicdesclpbase"));
    DBCheckAumento = CriarMarcacao(Painel, QStringLiteral("DBCheckAumento"), QStringLiteral("%Aumento"), QStringLiteral("lpaplicaumlpbase"));
    Painel->adicionarLinha(QString(), {DBCheckMargem, DBCheckDesconto, DBCheckAumento});
    auto *nota = new QLabel(QStringLiteral("%MAJORAÇÃO: aplica o % de majoração em relação ao livro base para os campos preço futuro e "
                                           "preço atual."),
                            Painel);
    nota->setObjectName(QStringLiteral("LabelNota"));
    nota->setWordWrap(true);
    Painel->adicionarLinha(QString(), {nota});

    // The positions are fixed for the whole class: 0 is the tick, 1 to 3 identify the column and
    // are never editable, 4 to 7 hold the values the user types. Moving a column means changing
    // the indexes in the other methods too.
    GradeColunas = new QTableWidget(0, 8, Painel);
    GradeColunas->setObjectName(QStringLiteral("GradeColunas"));
    GradeColunas->setHorizontalHeaderLabels({QStringLiteral("Oferece"), QStringLiteral("Coluna"), QStringLiteral("Descrição"),
                                             QStringLiteral("Qtde. de Dias"), QStringLiteral("%Preço"), QStringLiteral("%Desconto"),
                                             QStringLiteral("%Fin."), QStringLiteral("Prorrog.")});
    GradeColunas->verticalHeader()->hide();
    GradeColunas->setMinimumHeight(120);
    Painel->adicionarLinha(QStringLiteral("Colunas"), {GradeColunas});

    TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
    // The code of a state is made of letters, so the lookup must not be limited to digits.
    UF.lookup->SomenteNumeros = false;
    // the base-book lookups never offer the book itself (its code is the record's integer)
    LivroBase.lookup->ProvedorSQL = [this](QWidget *sender, int tipo, QString &sql) {
        // For another sender the SQL is left as it came.
        if (sender != LivroBase.codigo) return;
        TDataSet *ds = dataSet();
        // The code is appended to the SQL as text, which works because it was read as an integer.
        // For book 12 the list query ends in "and lpcod <> 12 order by lpdes"; without an active
        // dataset the number is 0.
        const QString atual = QString::number(ds && ds->ativo() ? ds->campo(QStringLiteral("lpcod")).inteiro() : 0);
        if (tipo == slDescricao) sql = QStringLiteral("select lpdes from lp where lpcod = :0 and lpcod <> ") + atual;
        else if (tipo == slLista)
            sql = QStringLiteral("select lpcod as Codigo, lpdes as Descricao from lp where lpdes like :0 and lpcod <> ") + atual
                + QStringLiteral(" order by lpdes");
    };
    TCompCtrl::Create(UF.codigo)->MaiusculasSemAcento()->SomenteLetras();
    TCompCtrl::Create(DBEdit2)->SomenteValorDecimal();
    TCompCtrl::Create(DBEdit4)->SomenteValorDecimal();

    for (const char *b : {"tbImprimir", "tbListagem", "tbCopiar"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);
    ConfigurarExclusao(QStringLiteral("lpdes"), QStringLiteral("Livro de Preço"));
    ConfigurarBusca(QStringLiteral("select lpcod,lpdes from lp where lpdes like :0 order by lpdes"), QStringLiteral("lpdes"));
    // The grid is not bound to the dataset, so a change of state has to refill it explicitly.
    // States other than these two leave the cells alone, which keeps typed values in place when an
    // edit begins.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) {
        // a cancelled edit shows the stored columns again
        if (e == tetConsulta || e == tetInsercao) carregarColunas();
        atualizarBotoes();
    };
    // Moving to another record does not have to change the state, so descriptions, columns and
    // buttons are refreshed here as well.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        CarregarDescricoes(kDescricoes, ds.campo(QStringLiteral("lpcod")).valor(),
                           {UF.descricoes[0], Empresa.descricoes[0], LivroBase.descricoes[0]});
        carregarColunas();
        atualizarBotoes();
    };
}

// Brings the lookup buttons and the grid in line with the dataset's state; outside an edit the
// lookups cannot be opened and the cells cannot be changed.
void TFormLP::atualizarBotoes()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (const TCampoCodigo *c : {&Empresa, &UF, &LivroBase}) c->botao->setEnabled(editando);
    aplicarEdicaoColunas(editando);
}

// Rebuilds the rows from the database and discards whatever was typed in the grid, so it must not
// run between the user's typing and the moment tbGravarClick has read the cells.
void TFormLP::carregarColunas()
{
    TDataSet *ds = dataSet();
    // A closed or empty dataset, or a book still being inserted, has no stored columns to look up,
    // so the code 0 is passed.
    const int livro = ds && ds->ativo() && !ds->vazio() && ds->estado() != EstadoDataSet::Insercao
        ? ds->campo(QStringLiteral("lpcod")).inteiro() : 0;
    const std::vector<TColunaLivro> colunas = LerColunasLivro(livro);
    GradeColunas->setRowCount(int(colunas.size()));
    for (int i = 0; i < int(colunas.size()); ++i) {
        const TColunaLivro &c = colunas[size_t(i)];
        auto *oferece = new QTableWidgetItem;
        oferece->setCheckState(c.oferecida ? Qt::Checked : Qt::Unchecked);
        GradeColunas->setItem(i, 0, oferece);
        // The texts follow the headers from position 1 on, since position 0 is the tick;
        // textos[3], the price percentage, lands in grid column 4.
        const QStringList textos{QString::number(c.coluna), c.descricao, QString::number(c.dias), c.percentual.paraTextoBR(2),
                                 c.desconto.paraTextoBR(2), c.financeiro.paraTextoBR(2), QString::number(c.prorrogacao)};
        for (int k = 0; k < textos.size(); ++k) GradeColunas->setItem(i, k + 1, new QTableWidgetItem(textos[k]));
    }
    TDataSet *d = dataSet();
    // New table items are editable by Qt's default, so the flags have to be set again after each
    // refill.
    aplicarEdicaoColunas(d && d->editando());
}

void TFormLP::aplicarEdicaoColunas(bool editando)
{
    for (int i = 0; i < GradeColunas->rowCount(); ++i)
        for (int k = 0; k < GradeColunas->columnCount(); ++k)
            if (QTableWidgetItem *it = GradeColunas->item(i, k)) {
                // The flags are built from nothing each time, so leaving the edit takes away what
                // entering it gave. In edit the tick can be changed in column 0 and text from
                // column 4 on; code, description and day count stay read-only.
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (editando && k == 0) f |= Qt::ItemIsUserCheckable;
                if (editando && k >= 4) f |= Qt::ItemIsEditable;
                it->setFlags(f);
            }
}

void TFormLP::tbGravarClick()
{
    if (!exigirDireito(direitoGravacao())) return;
    ExecutarGravacao([this] {
        TDataSet &q = DM->QLP;
        try {
            // It lives as long as the try block and is destroyed before the handler below runs,
            // also when the save fails.
            TAguardeProcessando aguarde;
            // The cells are read before the transaction starts, because a state change caused by
            // the save can refill the grid with stored values.
            std::vector<TColunaLivro> colunas;
            for (int i = 0; i < GradeColunas->rowCount(); ++i) {
                // Only the code, the tick and the four typed values are taken; description and day
                // count belong to the column's own register and keep their defaults here.
                TColunaLivro c;
                c.coluna = GradeColunas->item(i, 1)->text().toInt();
                c.oferecida = GradeColunas->item(i, 0)->checkState() == Qt::Checked;
                c.percentual = TextoParaValor(GradeColunas->item(i, 4)->text());
                c.desconto = TextoParaValor(GradeColunas->item(i, 5)->text());
                c.financeiro = TextoParaValor(GradeColunas->item(i, 6)->text());
                // Empty or non-numeric text gives 0, as toInt does on failure.
                c.prorrogacao = GradeColunas->item(i, 7)->text().trimmed().toInt();
                colunas.push_back(c);
            }
            // a book without a column has no payment term to price an item with
            if (std::none_of(colunas.cbegin(), colunas.cend(), [](const TColunaLivro &c) { return c.oferecida; }))
                throw TExcecaoEdit(QStringLiteral("Informe as colunas do livro de preços."), GradeColunas, false);
            // Book, columns and base-book prices form one unit, so a refused base-book link also
            // undoes the row and the columns written just before it.
            TControleTransacao::Executar(this, [&] {
                controle()->Gravar();
                // The code is read after Gravar, when a new book has its number as well; the
                // columns and the base-book step both need it.
                const int livro = q.campo(QStringLiteral("lpcod")).inteiro();
                GravarColunasLivro(livro, colunas);
                // This comes last because the link check and the copy work from the book's code
                // and need its row, with the new base, already written.
                DM->AplicarLivroBase(livro, q.campo(QStringLiteral("lplpcod")).inteiro());
            });
        } catch (const Excecao &) {
            // nothing was kept: the book goes back to edit as typed
            if (q.ativo() && !q.editando()) q.editar();
            // The same exception goes on to ExecutarGravacao. A failure raised before the post
            // finds the dataset still in edit, and then editar is not called again.
            throw;
        }
    });
}
