/*
 * Collects, in a dialog, the products that will take the place of one basket component, and saves
 * nothing itself: the caller reads trocaFinalizada() and lista() afterwards. A code typed, picked
 * from the list or double-clicked in the grid ends in ProdutoEscolhido, which reloads an item
 * already listed or looks up the table value. Enter in the quantity then runs IncluirItem, and
 * FinalizarTroca checks the whole list before closing. The grid, the item count and the total are
 * redrawn from m_lista by mostrarLista, so a change to the list must be followed by that call.
 */
#include "production/baskets/window/FormCestaTrocaItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "production/baskets/window/GradeCesta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The order and the component are copied into members, so nothing done in the dialog reaches the
// caller's objects.
TFormCestaTrocaItem::TFormCestaTrocaItem(const OrdemTroca &ordem, const ComponenteTroca &trocado, QWidget *pai)
    : QDialog(pai), m_ordem(ordem), m_trocado(trocado)
{
    setObjectName(QStringLiteral("FormCestaTrocaItem"));
    setWindowTitle(QStringLiteral("Alterar Item"));
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("ALTERAR ITEM [13.10.3.2]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    const QStringList rotulos = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Vl. Tab"),
                                 QStringLiteral("Vl Ven"), QStringLiteral("Qtde"), QStringLiteral("Total")};
    auto *grpTrocado = new QGroupBox(QStringLiteral("Produto a ser trocado"), this);
    auto *gt = new QGridLayout(grpTrocado);
    EditTrocadoCod = EditCesta(grpTrocado, "EditTrocadoCod", 0, true);
    EditTrocadoDes = EditCesta(grpTrocado, "EditTrocadoDes", 0, true);
    EditTrocadoEmb = EditCesta(grpTrocado, "EditTrocadoEmb", 0, true);
    EditTrocadoVlTab = EditCesta(grpTrocado, "EditTrocadoVlTab", 0, true);
    EditTrocadoVlVen = EditCesta(grpTrocado, "EditTrocadoVlVen", 0, true);
    EditTrocadoQt = EditCesta(grpTrocado, "EditTrocadoQt", 0, true);
    EditTrocadoTotal = EditCesta(grpTrocado, "EditTrocadoTotal", 0, true);
    QLineEdit *trocados[] = {EditTrocadoCod, EditTrocadoDes, EditTrocadoEmb, EditTrocadoVlTab, EditTrocadoVlVen, EditTrocadoQt, EditTrocadoTotal};
    for (int k = 0; k < 7; ++k) {
        gt->addWidget(new QLabel(rotulos[k], grpTrocado), 0, k);
        gt->addWidget(trocados[k], 1, k);
    }
    gt->setColumnStretch(1, 1);
    l->addWidget(grpTrocado);
    EditTrocadoCod->setText(QString::number(trocado.procod));
    EditTrocadoDes->setText(trocado.prodes);
    EditTrocadoEmb->setText(trocado.uvedes);
    EditTrocadoVlTab->setText(DinheiroCesta(trocado.opimpvl));
    EditTrocadoVlVen->setText(DinheiroCesta(trocado.opimpvlven));
    EditTrocadoQt->setText(DinheiroCesta(trocado.opimpqtde));
    EditTrocadoTotal->setText(DinheiroCesta(trocado.Total()));

    auto *gl = new QGridLayout;
    // Nine digits at most keep the code inside an int: 999999999 is below 2147483647, so toInt
    // cannot overflow on what is typed.
    EditProCod = EditCesta(this, "EditProCod", 9);
    bbPro = new QToolButton(this);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    EditProDes = EditCesta(this, "EditProDes", 0, true);
    EditEmbalagem = EditCesta(this, "EditEmbalagem", 0, true);
    EditValorTab = EditCesta(this, "EditValorTab", 0, true);
    EditValorVen = EditCesta(this, "EditValorVen", 15);
    EditQt = EditCesta(this, "EditQt", 12);
    EditTotal = EditCesta(this, "EditTotal", 0, true);
    QWidget *linha[] = {EditProCod, EditProDes, EditEmbalagem, EditValorTab, EditValorVen, EditQt, EditTotal};
    for (int k = 0; k < 7; ++k) {
        // Grid column 1 is left free for the search button, so the code stays in column 0 and the
        // other fields move one to the right: the description (k = 1) goes to column 2, the one
        // that stretches.
        gl->addWidget(new QLabel(rotulos[k], this), 0, k + (k > 0 ? 1 : 0));
        gl->addWidget(linha[k], 1, k + (k > 0 ? 1 : 0));
    }
    gl->addWidget(bbPro, 1, 1);
    gl->setColumnStretch(2, 1);
    l->addLayout(gl);
    DBGrid1 = CriarGradeCesta(this, "DBGrid1", rotulos);
    l->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Núm.Itens"), this));
    EditNumItens = EditCesta(this, "EditNumItens", 0, true);
    rodape->addWidget(EditNumItens);
    rodape->addWidget(new QLabel(QStringLiteral("Valor"), this));
    EditValor = EditCesta(this, "EditValor", 0, true);
    rodape->addWidget(EditValor);
    rodape->addStretch();
    BtnFinalizar = new QPushButton(QStringLiteral("Finalizar Troca"), this);
    BtnFinalizar->setObjectName(QStringLiteral("BtnFinalizar"));
    // QDialog makes push buttons auto-default, and Enter could then press this one while a line is
    // still being typed.
    BtnFinalizar->setAutoDefault(false);
    rodape->addWidget(BtnFinalizar);
    l->addLayout(rodape);
    resize(900, 480);

    // the product: the window's own exit, key and list handlers, then the lookup
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the focus leaves, so a code equal to the
        // last one handled is ignored; otherwise the search, and the question about a listed item,
        // would run twice. An emptied field is remembered too, which lets the same code be typed
        // again afterwards.
        const QString codigo = EditProCod->text().trimmed();
        if (codigo == m_codigoAoEntrar) return;
        m_codigoAoEntrar = codigo;
        if (codigo.isEmpty()) return;
        m_lookup->ParametrosAdicionais = {EmpresaAtual};
        ExecutarTratandoExcecao([this] {
            if (m_lookup->Pesquisar(EditProCod)) ProdutoEscolhido();
        });
    });
    // Setting the key to a null QChar swallows it. Space opens the product list instead of being
    // typed, and only digits, backspace and Enter get through.
    InstalarRotinaTecla(EditProCod, [this](QChar &t) {
        if (t == u' ') {
            t = QChar();
            bbPro->click();
        } else if (!t.isDigit() && t != u'\b' && t != u'\r') {
            t = QChar();
        }
    });
    connect(bbPro, &QToolButton::clicked, this, [this] {
        m_lookup->ParametrosAdicionais = {EmpresaAtual};
        ExecutarTratandoExcecao([this] {
            if (m_lookup->Pesquisar(bbPro)) {
                // The chosen code is recorded before going on, so that leaving the field later
                // does not search for it again.
                m_codigoAoEntrar = EditProCod->text().trimmed();
                ProdutoEscolhido();
            }
        });
    });
    m_lookup = VincularLookupCodigo(EditProCod, bbPro, TrocaCestaServico::SQLDescreverProduto(), TrocaCestaServico::SQLListarProduto(),
                                    {EditProDes, EditEmbalagem});
    // Both fields handle Enter themselves: from the sale value it goes to the quantity, and from
    // the quantity it puts the line into the list. The key is swallowed in both cases, and other
    // keys pass through the numeric filter.
    for (QLineEdit *e : {EditValorVen, EditQt}) {
        DeclararEnterProprio(e);
        InstalarRotinaTecla(e, [this, e](QChar &t) {
            if (t == u'\r' || t == u'\n') {
                t = QChar();
                if (e == EditQt) ExecutarTratandoExcecao([this] { IncluirItem(); });
                else EditQt->setFocus();
                return;
            }
            FiltrarTeclaNumerica(t);
        });
        // Also fires when the code sets or clears these fields, not only on typing; limparLinha
        // depends on its order of fields because of this.
        connect(e, &QLineEdit::textChanged, this, [this] { RecalcularLinha(); });
    }
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // Grid rows are in the order of m_lista, so the row number is also the index of the item.
        // As the code is already listed, ProdutoEscolhido will ask what to do with it.
        if (r < 0 || r >= m_lista.Itens().size()) return;
        EditProCod->setText(QString::number(m_lista.Itens()[r].codigo));
        m_codigoAoEntrar = EditProCod->text();
        ExecutarTratandoExcecao([this] { ProdutoEscolhido(); });
    });
    connect(BtnFinalizar, &QPushButton::clicked, this, [this] { FinalizarTroca(); });
    // Shows the headings with a zero count and total before the first item.
    mostrarLista();
}

void TFormCestaTrocaItem::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    PrepararExibicaoForm(this, nullptr);
    EditProCod->setFocus();
}

void TFormCestaTrocaItem::RecalcularLinha()
{
    // A field that is empty or not a number counts as 0, so the total can be shown while the line
    // is half typed.
    EditTotal->setText(DinheiroCesta(ListaTroca::TotalLinha(LerDecimalCesta(EditValorVen->text()), LerDecimalCesta(EditQt->text()))));
}

void TFormCestaTrocaItem::limparLinha()
{
    // EditTotal has to come last: clearing the sale value or the quantity fires textChanged, and
    // RecalcularLinha writes a zero total back into it.
    for (QLineEdit *e : {EditProCod, EditProDes, EditEmbalagem, EditValorTab, EditValorVen, EditQt, EditTotal}) e->clear();
    // Without this, typing the code just included or removed would look unchanged to the exit
    // handler and be ignored.
    m_codigoAoEntrar.clear();
}

void TFormCestaTrocaItem::mostrarLista()
{
    QList<QStringList> linhas;
    for (const ItemTroca &i : m_lista.Itens())
        linhas << QStringList{QString::number(i.codigo), i.prodes, i.uvedes, DinheiroCesta(i.valortab), DinheiroCesta(i.valorven),
                              DinheiroCesta(i.qtde), DinheiroCesta(i.total)};
    PreencherGradeCesta(DBGrid1, linhas, {0, 3, 4, 5, 6});
    EditNumItens->setText(FormatarNumero(QStringLiteral("#,##0"), Decimal(int(m_lista.Itens().size()))));
    EditValor->setText(DinheiroCesta(m_lista.Total()));
}

void TFormCestaTrocaItem::ProdutoEscolhido()
{
    // toInt gives 0 for an empty or non-numeric text, and such a code ends here without a message.
    const int codigo = EditProCod->text().trimmed().toInt();
    if (codigo <= 0) return;
    // CopiaItem
    const int k = m_lista.Indice(codigo);
    // The product is already in the list: altering brings its values back to the entry line while
    // the item stays listed, excluding removes it, and any other answer only clears the line. The
    // table value is not looked up again in any of these cases.
    if (k >= 0) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            const ItemTroca &i = m_lista.Itens()[k];
            EditProDes->setText(i.prodes);
            EditEmbalagem->setText(i.uvedes);
            EditValorTab->setText(DinheiroCesta(i.valortab));
            EditValorVen->setText(DinheiroCesta(i.valorven));
            EditQt->setText(DinheiroCesta(i.qtde));
            RecalcularLinha();
            EditQt->setFocus();
        } else if (r == QLatin1String("mrExcluir")) {
            m_lista.Excluir(codigo);
            limparLinha();
            mostrarLista();
        } else {
            limparLinha();
        }
        return;
    }
    // BuscarValorTabela
    EditValorTab->setText(DinheiroCesta(TrocaCestaServico::ValorTabela(m_ordem, codigo)));
    // Only the table value is filled in; the sale value is left for the user to type.
    EditValorVen->setFocus();
}

void TFormCestaTrocaItem::IncluirItem()
{
    ItemTroca i;
    i.codigo = EditProCod->text().trimmed().toInt();
    i.prodes = EditProDes->text();
    i.uvedes = EditEmbalagem->text();
    i.valortab = LerDecimalCesta(EditValorTab->text());
    i.valorven = LerDecimalCesta(EditValorVen->text());
    i.qtde = LerDecimalCesta(EditQt->text());
    // Incluir decides whether the line is acceptable. When it refuses, the exception names the
    // field at fault, which gets the focus, and the typed line stays for correction; any field
    // other than the product or the quantity leads to the sale value.
    try {
        m_lista.Incluir(i);
    } catch (const ExcecaoItemTroca &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        (e.campo() == QLatin1String("produto") ? EditProCod : e.campo() == QLatin1String("quantidade") ? EditQt : EditValorVen)->setFocus();
        return;
    }
    limparLinha();
    mostrarLista();
    EditProCod->setFocus();
}

void TFormCestaTrocaItem::FinalizarTroca()
{
    // The list is compared with the total of the replaced component only here, so it may differ
    // from it while items are being added. A refusal keeps the dialog open with the list intact.
    try {
        m_lista.Validar(m_trocado.Total());
    } catch (const ExcecaoItemTroca &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        EditProCod->setFocus();
        return;
    }
    // Set only after the validation passes, so a dialog left with Escape still reports an
    // unfinished swap.
    m_finalizada = true;
    accept();
}

void TFormCestaTrocaItem::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the dialog only when the list is empty. With items, a confirmed Escape throws
    // the list away and stays open, and a second one closes it.
    if (e->key() == Qt::Key_Escape) {
        if (m_lista.Itens().isEmpty()) {
            reject();
        } else if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_lista = ListaTroca();
            limparLinha();
            mostrarLista();
        }
        return;
    }
    if (e->key() == Qt::Key_F1) {
        AbrirTopicoAjuda(0);
        return;
    }
    // Enter walks to the next field and never reaches QDialog, which would press a default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
