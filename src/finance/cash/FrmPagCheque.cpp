/*
 * Pays open documents with one own cheque and prints issued cheques. Two states rule the window:
 * while a cheque is typed, rows can be marked and the cheque saved; otherwise a shown cheque can
 * be printed. Selecionar opens the typing state with a fresh list, the marks and the typed value
 * feed the total and the interest, and Gravar checks them against each other before PagarComCheque
 * writes the payment. Saving or giving up clears the cheque and closes the state. The flag
 * m_digitando and the id m_cheque carry this state, and DefinirDigitando turns it into enabled
 * buttons.
 */
#include "finance/cash/FrmPagCheque.h"

#include "finance/cash/ChequeProprio.h"
#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/CopiaCheque.h"
#include "finance/cash/FaceCheque.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The base constructor must run first: corpo(), Botoes, DBGrid1 and the cheque edits such as
// EditCxCod are used here without being created here.
TFrmPagCheque::TFrmPagCheque(QWidget *pai) : TFormChequeProprioBase(QStringLiteral("FrmPagCheque"), QStringLiteral("PAGAMENTO COM CHEQUE"), true, pai)
{
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"), corpo());
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir Cheque"), corpo());
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    tbImprimirCopia = new QPushButton(QStringLiteral("&Imprimir Cópia de Cheque"), corpo());
    tbImprimirCopia->setObjectName(QStringLiteral("tbImprimirCopia"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    ComboTipoImpressao = new QComboBox(corpo());
    ComboTipoImpressao->setObjectName(QStringLiteral("ComboTipoImpressao"));
    ComboTipoImpressao->setToolTip(QStringLiteral("Tipo de Impressão"));
    ComboTipoImpressao->addItems({QStringLiteral("Sem logo marca"), QStringLiteral("Com logo marca")});
    // The order of the calls is the order on screen: the print type stands right after the cheque
    // print, and the copy, help and exit buttons follow it.
    for (QPushButton *b : {tbGravar, tbSelecionar, tbBuscar, tbImprimir}) Botoes->addWidget(b);
    Botoes->addWidget(ComboTipoImpressao);
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    LigarBotaoAjuda(this);
    for (QPushButton *b : {tbImprimirCopia, tbAjuda, tbSair}) Botoes->addWidget(b);

    // The day comes from the database, so the default period does not depend on the workstation's
    // clock.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    EditParCod = EditFiltro(QStringLiteral("EditParCod"), corpo(), false, 70);
    EditParDes = EditFiltro(QStringLiteral("EditParDes"), corpo(), true);
    DtVencIni = DataFiltro(QStringLiteral("DtVencIni"), corpo(), hoje);
    DtVencFim = DataFiltro(QStringLiteral("DtVencFim"), corpo(), hoje);
    DtLanc = DataFiltro(QStringLiteral("DtLanc"), corpo(), hoje);
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), corpo());
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    // Index 1 puts the filter line second in the body, below its first item. The cast gives null
    // for another kind of layout, and the line would then not be inserted.
    if (auto *layout = qobject_cast<QVBoxLayout *>(corpo()->layout()))
        layout->insertLayout(1, LinhaControles({new QLabel(QStringLiteral("Parceiro"), corpo()), EditParCod, EditParDes,
                                                new QLabel(QStringLiteral("Vencimento"), corpo()), DtVencIni, DtVencFim, CheckQualquerData,
                                                new QLabel(QStringLiteral("Data de Lançamento"), corpo()), DtLanc}));
    VincularLookupCodigo(EditParCod, nullptr, QStringLiteral("select pardes as Descrição from par where parcod=:0"),
                         QStringLiteral("select parcod as Código,pardes as Descrição from par where pardes like :0 order by pardes"), {EditParDes});
    // the issuer is the logged company, bound as the second value
    VincularLookupCodigo(EditCxCod, nullptr,
                         QStringLiteral("select cxdes,cxcheque+1 as cxcheque,cxag,cxcc,pardes as emitente,'' as nominal from cx, par"
                                        " where cxcod=:0 and parcod=:1"),
                         QStringLiteral("select cxcod,cxdes,cxcheque+1 as cxcheque,cxag,cxcc,pardes as emitente,'' as nominal from cx, par"
                                        " where cxdes like :0 and parcod=:1 order by cxdes"),
                         {EditCxDes, EditNumero, EditAgencia, EditCC, EditEmitente, EditNominal})
        ->ParametrosAdicionais = {EmpresaAtual};

    connect(tbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // every save records a new cheque paying the marked documents: the insert right
    protegerAcao(tbGravar, TDireito::Incluir);
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] { BuscarCheque(); });
    });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImprimirCheque(); }); });
    connect(tbImprimirCopia, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImprimirCopiaCheque(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Leaving the value recalculates the interest. editingFinished is not emitted by setText or
    // clear, so filling or emptying the edit from code does not come back here.
    connect(EditValor, &QLineEdit::editingFinished, this, [this] { SairValor(); });
    // a party described (typed or chosen) selects again
    connect(EditParDes, &QLineEdit::textChanged, this, [this](const QString &descricao) {
        // Emptying the description does not select. Any other change does, and since Selecionar
        // starts a new cheque, the marks and cheque data typed so far are dropped.
        if (!descricao.isEmpty()) ExecutarTratandoExcecao([this] { Selecionar(); });
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    // Only the title of column 0, the mark, acts on all rows; clicks on the other titles are
    // ignored here.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == 0) MarcarTodas();
    });
    // Space on the mark flips the row as the double click does; the title marks all
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(0, [this](int) { MarcarLinha(); }, [this] { MarcarTodas(); });
    // marking pays the row only while a cheque is typed
    Lista.PodeMarcar = [this](TDataSet &) { return m_digitando ? QString() : QStringLiteral("Selecione os documentos antes de digitar o cheque."); };
    // Last step, because it enables and disables buttons that must already exist. The window opens
    // with nothing to save and nothing to print.
    DefinirDigitando(false);
}

// The one place that changes m_digitando. The buttons are worked out from m_cheque at the moment
// of the call, so a caller that changes m_cheque must do it before calling. Printing needs an
// issued cheque on show (id above 0) and no typing under way.
void TFrmPagCheque::DefinirDigitando(bool digitando)
{
    m_digitando = digitando;
    tbGravar->setEnabled(digitando);
    tbImprimir->setEnabled(!digitando && m_cheque > 0);
    tbImprimirCopia->setEnabled(!digitando && m_cheque > 0);
    ComboTipoImpressao->setEnabled(!digitando && m_cheque > 0);
}

bool TFrmPagCheque::ImprimirCopiaCheque()
{
    // The same condition that enables the button, tested again because the method is public and
    // can be called without it.
    if (m_cheque <= 0 || m_digitando) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return false;
    }
    // disabled while it works, enabled again at the end (also after a failure)
    tbImprimirCopia->setEnabled(false);
    // A local object whose destructor enables the button runs on the normal return and also when
    // building or printing the copy throws.
    struct Reabilitar {
        QPushButton *b;
        ~Reabilitar() { b->setEnabled(true); }
    } reabilitar{tbImprimirCopia};
    // Index 1 is "Com logo marca", so the order of the combo's items must stay as the constructor
    // adds it.
    const TPedidoCopiaCheque p = PedidoCopiaCheque(m_cheque, ComboTipoImpressao->currentIndex() == 1, EditCxDes->text());
    ImprimirRAV(p.arquivo, p.nomes, p.valores);
    return true;
}

// Reads the open payables that match the filters and starts a new cheque over them. What was typed
// before is lost without a question.
void TFrmPagCheque::Selecionar()
{
    TFiltroSQL f;
    // Only documents without a settlement date and outside the four listed states can be paid. A
    // null docsta also fails the "not in" test, so such a document is not listed.
    f.sql = QStringLiteral(" where doctipo in ('CPF','CPO') and docdbai is null and docsta not in ('RN','BA','EX','AC')");
    // An empty or non-numeric code converts to 0, which means every party.
    if (EditParCod->text().trimmed().toInt() > 0) {
        f.sql += QStringLiteral(" and docdevparcod = :p");
        f.valores << EditParCod->text().trimmed().toInt();
    }
    // Both ends of the period are included, and the cast drops a time of day, so documents due at
    // any hour of the last day are still listed.
    if (!CheckQualquerData->isChecked()) {
        f.sql += QStringLiteral(" and cast(docdvenc as date) between :i and :f");
        f.valores << DtVencIni->date() << DtVencFim->date();
    }
    Lista.Selecionar(SQLDocumentosChequeProprio(), {}, f, QStringLiteral("order by docdvenc, pardes, doccod"));
    DtLanc->setDate(SelecionarValor(QStringLiteral("select current_date")).toDate());
    // a new cheque starts over
    m_cheque = 0;
    for (QLineEdit *e : {EditCxCod, EditCxDes, EditValor, EditJuros, EditNumero, EditAgencia, EditCC, EditEmitente, EditNominal}) e->clear();
    // The new list starts with the title mark off, so the first click on the title marks all rows
    // instead of unmarking them.
    m_titulo = false;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, QStringLiteral(" "));
    // The typing state opens only after the list was read; if the query throws, the window keeps
    // its former state.
    DefinirDigitando(true);
    AtualizarTotal();
}

// Reached by double click and by the space bar. Outside the typing state, or without a current
// row, it does nothing; otherwise it flips the mark and refreshes the total.
void TFrmPagCheque::MarcarLinha()
{
    if (!m_digitando || !Lista.Q.ativo() || Lista.Q.vazio()) return;
    ExecutarTratandoExcecao([this] {
        Lista.MarcarDesmarcar();
        AtualizarTotal();
    });
}

void TFrmPagCheque::MarcarTodas()
{
    if (!m_digitando || !Lista.Q.ativo()) return;
    // The title works as a switch: the first click marks every row and shows "X", the second
    // unmarks them and shows a blank.
    m_titulo = !m_titulo;
    MostrarAguarde(agProcessando);
    ExecutarTratandoExcecao([this] { Lista.MarcarTodos(m_titulo); });
    FecharAguarde();
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(0, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarTotal();
}

// Derives the interest from the typed value and the total of the marked documents. An empty value
// becomes "0,00" with no interest, so Gravar has numbers to compare.
void TFrmPagCheque::SairValor()
{
    if (EditValor->text().trimmed().isEmpty()) {
        EditValor->setText(QStringLiteral("0,00"));
        EditJuros->setText(QStringLiteral("0,00"));
        return;
    }
    EditJuros->setText(JurosDoCheque(TextoParaValor(EditValor->text()), Lista.Total(QStringLiteral("docv"))).paraTextoBR(2, false));
}

// Checks the cheque, asks for confirmation and issues it. Each false return leaves the typing
// state untouched, so the user can correct and try again; FormClose also relies on this result.
bool TFrmPagCheque::Gravar()
{
    // The right is checked here as well as on the button, because FormClose calls this method
    // directly.
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_digitando) return false;
    const Decimal total = Lista.Total(QStringLiteral("docv"));
    // A zero total stands for nothing marked; marked documents whose values add up to zero are
    // refused in the same way.
    if (total.ehZero()) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return false;
    }
    // The marks may have changed since the value was left, so the interest is worked out again
    // before it is read below.
    SairValor();
    TDadosChequeProprio c;
    c.caixa = EditCxCod->text().trimmed().toInt();
    c.numero = EditNumero->text().trimmed();
    c.agencia = EditAgencia->text().trimmed();
    c.contaCorrente = EditCC->text().trimmed();
    c.emitente = EditEmitente->text().trimmed();
    c.nominal = EditNominal->text().trimmed();
    c.valor = TextoParaValor(EditValor->text());
    c.juros = TextoParaValor(EditJuros->text());
    c.comJuros = true;
    // The value less the interest must equal the marked documents, to the cent. With 1.000,00
    // marked, a cheque of 1.050,00 with 50,00 of interest passes, while 900,00 with no interest is
    // refused.
    if (total.arredondado(2) != (c.valor - c.juros).arredondado(2)) {
        MostrarMensagem(QStringLiteral("Soma total das parcelas não confere com o valor do cheque."), tmInformacao);
        return false;
    }
    QList<TDocumentoCheque> documentos;
    // The loop moves the list's current row, so the position is kept and restored before the
    // question appears.
    const qint64 volta = Lista.Q.marcador();
    // A document is identified by its company and its code together, so both go into the list to
    // be paid.
    for (Lista.Q.primeiro(); !Lista.Q.eof(); Lista.Q.proximo())
        if (Lista.Marcado()) documentos.append({Lista.Q.campo(QStringLiteral("docempparcod")).inteiro(), Lista.Q.campo(QStringLiteral("doccod")).inteiro()});
    Lista.Q.irParaMarcador(volta);
    if (MostrarMensagem(QStringLiteral("Número de documentos a serem pagos: ") + QString::number(documentos.size()) +
                            QStringLiteral(". Prosseguir o pagamento?"),
                        tmConfirmacao) != mrYes)
        return false;
    try {
        // The only step that writes. Both handlers return before the cheque is cleared; an Excecao
        // shows its own message, other errors get a heading in front of theirs.
        PagarComCheque(c, documentos);
    } catch (const Excecao &e) {
        // the cheque stays typed: nothing was written
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const std::exception &e) {
        MostrarMensagem(QStringLiteral("Erro ao gravar o cheque.\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Pagamento efetuado com sucesso."), tmInformacao);
    // Reached only after the payment succeeded: the cheque's data are cleared first, then the
    // buttons are set for the state without typing.
    LimparCheque();
    DefinirDigitando(false);
    return true;
}

// Prints the face of the issued cheque on show. An empty result covers every case with nothing
// printed by choice or lack of data; a bank without a layout raises an exception instead.
QString TFrmPagCheque::ImprimirCheque(const QString &porta)
{
    if (m_cheque <= 0 || m_digitando) return {};
    // The values are bound by position: :0 is the logged company, whose municipality becomes the
    // place of issue, and :1 is the cheque. A company without a municipality still prints, with
    // the place blank.
    const auto c = AbrirConsulta(QStringLiteral("select cheq_ban_id, cheq_valor, coalesce(cheq_nominal, ''),"
                                                " coalesce((select mundes from par join mun on muncod = parmuncod where parcod = :0), '')"
                                                " from cheque where cheq_id = :1"),
                                 {EmpresaAtual, m_cheque});
    if (c->vazia()) return {};
    TDadosFaceCheque face;
    face.banco = ValorInteiro(c->valor(0));
    face.valor = ValorDecimal(c->valor(1));
    face.nominal = ValorTexto(c->valor(2));
    face.cidade = ValorTexto(c->valor(3));
    // The face carries the database's current day, the day of printing, and not a date read from
    // the cheque.
    face.data = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // Tested before the printer is chosen, so the user is not asked for one when the bank's form
    // cannot be filled.
    if (!LayoutChequeConfigurado(face.banco)) throw Excecao(QStringLiteral("O Layout de cheque para este banco Não está configurado!"));
    const QString destino = porta.isEmpty() ? EscolherImpressora() : porta;
    // No printer chosen means the user gave up; nothing is printed and no message is shown.
    if (destino.isEmpty()) return {};
    return ImprimirChequeTexto(destino, face);
}

void TFrmPagCheque::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Only with the focus on the grid, so that a space can still be typed in the edits. Setting
    // tecla to 0 marks the key as used.
    if (tecla == Qt::Key_Space && DBGrid1->hasFocus()) {
        tecla = 0;
        MarcarLinha();
        return;
    }
    // While typing, Escape offers to drop the cheque. The key is consumed whatever the answer, so
    // it does not reach the base form's own handling.
    if (tecla == Qt::Key_Escape && m_digitando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            LimparCheque();
            DefinirDigitando(false);
        }
        return;
    }
    TFormChequeProprioBase::FormKeyDown(sender, tecla, shift);
}

void TFrmPagCheque::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // During typing PodeFecharComEdicao decides, with Gravar as its way to save. When it refuses,
    // caNone keeps the window open and the base close is not run.
    if (m_digitando && !PodeFecharComEdicao([this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormChequeProprioBase::FormClose(sender, acao);
}
