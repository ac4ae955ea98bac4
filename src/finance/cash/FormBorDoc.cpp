/*
 * Runs the bordereau window on two members: m_criando says a new one is being put together, and
 * m_bordero holds the code of the one on screen, or 0. Creating lists free documents that the user
 * filters and marks; Estornar turns the marked ones into a bordereau and hands its code to
 * MostrarBordero, which reads it back from the database and ends the creation. Buscar and Excluir
 * also end in MostrarBordero, while Limpar leads to an empty screen. SQLLista, ValoresLista and
 * CondicoesProprias read the same two members, so these must be set before the list is opened, and
 * HabilitarCriacao then fits the controls to the state.
 */
#include "finance/cash/FormBorDoc.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/PinturaSituacao.h"
#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoBordero.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/data/FonteDados.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormBorDoc::TFormBorDoc(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormBorDoc"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    tbAjuda->show();
    // Item 3 goes before item 2 because each removal moves the later items down by one; in the
    // other order the second call would hit a different item.
    ComboData->removeItem(3);
    ComboData->removeItem(2);
    ComboData->setCurrentIndex(1);
    // The insertions below count on the base class having built a vertical layout whose first item
    // is the horizontal row of buttons. A change to that arrangement in the base breaks the two
    // casts and the fixed positions used here.
    auto *vertical = qobject_cast<QVBoxLayout *>(corpo()->layout());
    auto *topo = qobject_cast<QHBoxLayout *>(vertical->itemAt(0)->layout());
    tbNovo = new QPushButton(QStringLiteral("&Novo"), corpo());
    tbExcluir = new QPushButton(QStringLiteral("&Excluir"), corpo());
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"), corpo());
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    // Position 0 keeps what the base put first in the row; the four buttons take positions 1 to 4
    // in the order of the list and push the rest to the right.
    int posicao = 1;
    for (QPushButton *b : {tbNovo, tbExcluir, tbBuscar, tbImprimir}) topo->insertWidget(posicao++, b);
    tbNovo->setObjectName(QStringLiteral("tbNovo"));
    tbExcluir->setObjectName(QStringLiteral("tbExcluir"));
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));

    auto *cabecalho = new QHBoxLayout;
    EditBordCod = EditFiltro(QStringLiteral("EditBordCod"), corpo(), true, 80);
    EditRespCod = EditFiltro(QStringLiteral("EditRespCod"), corpo(), false, 70);
    EditRespDes = EditFiltro(QStringLiteral("EditRespDes"), corpo(), true);
    EditBordObs = EditFiltro(QStringLiteral("EditBordObs"), corpo());
    // QLineEdit applies this limit to text set by code as well, so MostrarBordero also shows at
    // most 254 characters of the note.
    EditBordObs->setMaxLength(254);
    LabelSituacaoBordero = new QLabel(corpo());
    LabelSituacaoBordero->setObjectName(QStringLiteral("LabelSituacaoBordero"));
    cabecalho->addWidget(new QLabel(QStringLiteral("Borderô"), corpo()));
    cabecalho->addWidget(EditBordCod);
    cabecalho->addWidget(LabelSituacaoBordero);
    cabecalho->addWidget(new QLabel(QStringLiteral("Destinatário"), corpo()));
    cabecalho->addWidget(EditRespCod);
    bbResp = new QToolButton(corpo());
    bbResp->setObjectName(QStringLiteral("bbResp"));
    bbResp->setText(QStringLiteral("..."));
    cabecalho->addWidget(bbResp);
    cabecalho->addWidget(EditRespDes, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Obs:."), corpo()));
    cabecalho->addWidget(EditBordObs, 1);
    vertical->insertLayout(1, cabecalho);
    cbSituacao = new QComboBox(corpo());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    // The position of each text is the index into the situacoes table of CondicoesProprias, so an
    // entry added, removed or moved here needs the same change there.
    cbSituacao->addItems({QStringLiteral("Todos os Títulos"), QStringLiteral("Aguardando Baixa"), QStringLiteral("Aguardando Compensação"),
                          QStringLiteral("Antecipados"), QStringLiteral("Devolvidos Reapresentáveis")});
    auto *situacao = new QHBoxLayout;
    situacao->addWidget(new QLabel(QStringLiteral("Situação"), corpo()));
    situacao->addWidget(cbSituacao);
    situacao->addStretch(1);
    // Position 3 counts the header row already inserted at 1: the base's former item 1 is now at
    // 2, and this row lands right below it. Inserting the two rows in the other order would need
    // other numbers.
    vertical->insertLayout(3, situacao);
    // recipients: sales representatives and drivers
    VincularLookupCodigo(EditRespCod, bbResp,
                         QStringLiteral("select pardes from par where parcod = :0 and (exists (select 1 from rca where rcaparcod = parcod)"
                                        " or exists (select 1 from mot where motparcod = parcod))"),
                         QStringLiteral("select * from (select parcod as Código, pardes as Descrição from par join rca on rcaparcod = parcod"
                                        " union select parcod, pardes from par join mot on motparcod = parcod) r where Descrição like :0 order by Descrição"),
                         {EditRespDes});
    // The first text of each column is a field name or alias of SQLLista and must stay equal to
    // it. The query brings more fields than are shown, such as valor_pag, which AtualizarTotal
    // needs.
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1))
        m->definirColunas({{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("docdvenc"), QStringLiteral("Dt.Venc")},
                           {QStringLiteral("docdevparcod"), QStringLiteral("Cod.Parceiro")}, {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 180},
                           {QStringLiteral("cob"), QStringLiteral("Cob")}, {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")},
                           {QStringLiteral("docnum"), QStringLiteral("Doc/Cheque")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                           {QStringLiteral("dias_atraso"), QStringLiteral("Dias_Atraso")}, {QStringLiteral("cobranca"), QStringLiteral("Cobrança")},
                           {QStringLiteral("vendedor"), QStringLiteral("Vendedor"), 140}, {QStringLiteral("docnn"), QStringLiteral("N.Número")},
                           {QStringLiteral("docsta"), QStringLiteral("Sta")}, {QStringLiteral("docdesc"), QStringLiteral("Desc")},
                           {QStringLiteral("docjuros"), QStringLiteral("Juros")}});
    // rows by status, with their legend; the status bar of the marked documents
    DBGrid1->setItemDelegate(new TPintorSituacao(Lista.Q, DBGrid1));
    auto *barra = new QHBoxLayout;
    LabelDocSelecionados = new QLabel(corpo());
    LabelDocSelecionados->setObjectName(QStringLiteral("LabelDocSelecionados"));
    LabelValorSelecionados = new QLabel(corpo());
    LabelValorSelecionados->setObjectName(QStringLiteral("LabelValorSelecionados"));
    LabelValorPagoSelecionados = new QLabel(corpo());
    LabelValorPagoSelecionados->setObjectName(QStringLiteral("LabelValorPagoSelecionados"));
    barra->addWidget(LegendaSituacaoDocumento(corpo()), 1);
    for (QLabel *l : {LabelDocSelecionados, LabelValorSelecionados, LabelValorPagoSelecionados}) barra->addWidget(l);
    vertical->addLayout(barra);
    // The answer is the reason for refusing a document, and an empty text when there is none. A
    // document is refused when its doc_conta_id is null.
    Lista.PodeMarcar = [](TDataSet &ds) {
        return ds.campo(QStringLiteral("doc_conta_id")).nulo() ? QStringLiteral("Esse documento não possui uma conta.") : QString();
    };
    // a bordereau is created (new, save) or deleted: it is never altered
    definirDireitoAcao(TDireito::Incluir);
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbExcluir, TDireito::Excluir);
    connect(tbNovo, &QPushButton::clicked, this, [this] { Novo(); });
    // closing while a bordereau is being created asks to save it first ("Não" drops it)
    declararEdicaoRegistro({.editando = [this] { return m_criando; },
                            .gravar = [this] {
                                // Estornar returns nothing, so success is read from m_criando:
                                // MostrarBordero turns it off once the bordereau exists, while a
                                // refusal or an empty selection leaves it on and the answer is
                                // false.
                                Estornar();
                                return !m_criando;
                            },
                            .desistir = [this] { Limpar(false); }});
    connect(tbExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    // The window opens with no bordereau: m_bordero is still 0, so the filters, Gravar, Excluir
    // and Imprimir are all off and the user starts with Novo or Buscar.
    HabilitarCriacao(false);
    // Called from this constructor because a virtual call made while the base is being constructed
    // does not reach the override of this class.
    AplicarLado();
    AtualizarTotal();
}

void TFormBorDoc::AtualizarTotal()
{
    TFormEstornoBaixaBase::AtualizarTotal();
    // The three labels start null and are created together late in the constructor, so the first
    // one answers for all. A call that comes before that does only the base's part.
    if (!LabelDocSelecionados) return;
    LabelDocSelecionados->setText(QStringLiteral("Doc selecionados: %1").arg(Lista.Quantidade()));
    // This adds the face value docv, while the next label adds valor_pag, which SQLLista computes
    // with the discount and interest paid.
    LabelValorSelecionados->setText(QStringLiteral("Valor Total Doc selecionados: ") + Lista.Total(QStringLiteral("docv")).paraTextoBR(2));
    LabelValorPagoSelecionados->setText(QStringLiteral("Valor Total Pago Doc selecionados: ") + Lista.Total(QStringLiteral("valor_pag")).paraTextoBR(2));
}

void TFormBorDoc::AplicarLado()
{
    setWindowTitle(QStringLiteral("Borderô de Documentos"));
    PanelTitulo->setText(QStringLiteral("BORDERÔ DE DOCUMENTOS"));
}

// The one place that switches between creating and showing. It reads m_bordero and the state of
// the list, so callers settle both before calling it.
void TFormBorDoc::HabilitarCriacao(bool criando)
{
    m_criando = criando;
    for (QWidget *w : std::initializer_list<QWidget *>{bbSelecionar, ComboData, DtIni, DtFim, CheckQualquerData, EditTCCod, EditParCod, EditDoc, EditNF,
                                                       EditNN, EditValor, EditObs, cbSituacao, EditRespCod, bbResp, EditBordObs})
        w->setEnabled(criando);
    // Saving needs an open list with at least one row. Novo arrives here with the list just
    // closed, so this line leaves Gravar off at the start of a creation.
    tbGravar->setEnabled(criando && Lista.Q.ativo() && !Lista.Q.vazio());
    // Excluding and printing act on a bordereau already stored, so both need a code above zero and
    // no creation under way.
    tbExcluir->setEnabled(!criando && m_bordero > 0);
    tbImprimir->setEnabled(!criando && m_bordero > 0);
}

// Builds the list for both states with the same columns; only the last condition changes. While
// creating, it takes documents of the two types with no docdbai and with docbordcod 0, the mark of
// a document in no bordereau; otherwise it takes those carrying the shown code. The text ends
// inside the where clause, so further conditions must start with "and".
QString TFormBorDoc::SQLLista() const
{
    // For an unpaid document dias_atraso counts from today and stops at 0: due 10 days ago gives
    // 10, due in 3 days gives 0. A paid one uses the payment date and can be negative: paid 2 days
    // early gives -2. As for valor_pag, 100.00 with 5.00 of discount and 2.00 of interest paid
    // gives 97.00, nulls counting as zero.
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", docdvenc, docdevparcod, pardes, tctdoc as cob, ") + ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal, docnum, docv,"
                          " case when docdpag is null then greatest(current_date - cast(docdvenc as date), 0)"
                          "      else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso,"
                          " tcdes as cobranca, (select v.pardes from par v where v.parcod = docrcaparcod) as vendedor, docnn, docsta, docdesc, docjuros,"
                          " doccod, doctipo, doctccod, docbancod, bandes as banco, docag, doccc, coalesce(docdescb,0) as docdescb,"
                          " coalesce(docjurosb,0) as docjurosb, docv - coalesce(docdescb,0) + coalesce(docjurosb,0) as valor_pag, docdpag, docdbai,"
                          " docobs, docobsbol, cast(docdlan as date) as docdlan, docdsta, docfunparcod, doc_conta_id, conta_descricao as conta, parfone"
                          " from doc join tc on doctccod = tccod left join conta on doc_conta_id = conta_id left join ban on docbancod = bancod"
                          " left join par on docdevparcod = parcod where docempparcod = :e") +
           (m_criando ? QStringLiteral(" and doctipo in ('CRC','CRO') and docdbai is null and docbordcod = 0") : QStringLiteral(" and docbordcod = :b"));
}

QVariantList TFormBorDoc::ValoresLista() const
{
    // The values follow the order of the parameters in SQLLista: the company for :e, then the
    // bordereau for :b. While creating, the text has no :b, so a second value must not be sent;
    // both methods therefore have to test m_criando alike.
    if (m_criando) return {EmpresaAtual};
    return {EmpresaAtual, m_bordero};
}

TFiltroSQL TFormBorDoc::CondicoesProprias() const
{
    static const char *const situacoes[] = {" and docsta not in ('EX','RN','BA','DD')", " and docsta in ('LA')", " and docsta in ('AC')",
                                            " and docsta in ('AN')", " and docsta in ('DR')"};
    TFiltroSQL r;
    // The status filter matters only when choosing documents; a stored bordereau gets an empty
    // condition. The bounds keep the index within the five entries, so a combo with nothing
    // selected (-1) falls back to entry 0, the widest one.
    if (m_criando) r.sql = QString::fromLatin1(situacoes[qBound(0, cbSituacao->currentIndex(), 4)]);
    return r;
}

void TFormBorDoc::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    Limpar(true);
}

void TFormBorDoc::Limpar(bool criando)
{
    // The code is zeroed and the list closed before HabilitarCriacao, which reads both. With
    // bordereau 12 still in m_bordero, Limpar(false) would leave Excluir and Imprimir on over an
    // empty screen. The filter fields inherited from the base are not cleared here.
    m_bordero = 0;
    EditBordCod->clear();
    EditRespCod->clear();
    EditRespDes->clear();
    EditBordObs->clear();
    LabelSituacaoBordero->clear();
    Lista.Q.fechar();
    HabilitarCriacao(criando);
    AtualizarTotal();
}

// The base's action is reused as the save: it creates one bordereau from the marked documents.
// Each early return leaves m_criando on, so the user can correct the data and try again, and the
// question on closing knows that nothing was saved.
void TFormBorDoc::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    if (!m_criando || !Lista.Q.ativo()) return;
    // The lookup fills the description from the code, so a code with an empty description is one
    // it did not find. Leaving both empty is accepted.
    if (!EditRespCod->text().trimmed().isEmpty() && EditRespDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Código \"Funcionario\" inexistente!"), tmAdvertencia);
        return;
    }
    // An empty code becomes 0, which is how a bordereau without a recipient reaches CriarBordero.
    const int responsavel = EditRespCod->text().trimmed().toInt();
    // Filled inside the lambda below through its reference capture. It stays 0 when nothing is
    // marked or the creation fails, and then the screen is not changed.
    int codigo = 0;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione pelo menos um documento!"), [&](TDataSet &ds) {
            // The codes are gathered first and sent in a single call, so all the chosen documents
            // go into the same bordereau instead of one for each row.
            QList<int> documentos;
            for (ds.primeiro(); !ds.eof(); ds.proximo()) documentos << ds.campo(QStringLiteral("doccod")).inteiro();
            codigo = CriarBordero(EmpresaAtual, responsavel, documentos, FuncionarioUsuarioLogado(), EditBordObs->text());
        },
        tmAdvertencia);
    // Showing the stored bordereau is also what ends the creation, since MostrarBordero turns
    // m_criando off.
    if (codigo > 0) MostrarBordero(codigo);
}

// Loads the bordereau from the database and puts the window in the showing state. A code that is
// not found gives a message and leaves the screen, m_bordero and m_criando as they were.
void TFormBorDoc::MostrarBordero(int codigo)
{
    // A bordereau with a null company is accepted as belonging to the current one; one with
    // another company's code is treated as not found.
    const auto b = AbrirConsulta(QStringLiteral("select bordsta, coalesce(bordrespparcod, 0) as bordrespparcod,"
                                                " (select pardes from par where parcod = bordrespparcod) as rca, bordobs"
                                                " from bordero where bordcod = :0 and coalesce(bordempparcod, :1) = :2"),
                                 {codigo, EmpresaAtual, EmpresaAtual});
    if (b->vazia()) {
        MostrarMensagem(QStringLiteral("Borderô %1 não encontrado.").arg(codigo), tmInformacao);
        return;
    }
    // Both members change before the list is opened below, because SQLLista and ValoresLista read
    // them. With m_criando still on, the list would bring the free documents instead of those of
    // this bordereau.
    m_bordero = codigo;
    m_criando = false;
    EditBordCod->setText(QString::number(codigo));
    const int resp = b->inteiro(QStringLiteral("bordrespparcod"));
    // A recipient of 0, which also stands for null in the query, is shown as an empty field.
    EditRespCod->setText(resp > 0 ? QString::number(resp) : QString());
    EditRespDes->setText(b->texto(QStringLiteral("rca")).trimmed());
    EditBordObs->setText(b->texto(QStringLiteral("bordobs")).trimmed());
    // Only the status "EX" reads as excluded; any other value, an empty one included, reads as
    // active.
    LabelSituacaoBordero->setText(b->texto(QStringLiteral("bordsta")).trimmed() == QLatin1String("EX") ? QStringLiteral("Excluído")
                                                                                                                : QStringLiteral("Ativo"));
    // An empty filter is passed on purpose: values left in the filter fields from a creation must
    // not hide documents of the bordereau.
    Lista.Selecionar(SQLLista(), ValoresLista(), TFiltroSQL{}, QStringLiteral("order by docdvenc, docnum"));
    HabilitarCriacao(false);
    AtualizarTotal();
}

// The register search over the company's bordereaux (cancelled ones too) by code, ordered by
// the recipient's name; the chosen one is shown.
void TFormBorDoc::Buscar()
{
    TDataSet escolhido(QStringLiteral("select bordcod from bordero where bordcod = :0"));
    // Opened with code 0, which this window does not treat as a bordereau (m_bordero must be above
    // zero), so the set is active before the search gets it through the data source.
    escolhido.definirParametro(0, 0);
    escolhido.abrir();
    TFonteDados fonte(&escolhido);
    // The code is cast to text because "like" compares text, and the initial "%" matches all of
    // them. The left join keeps the bordereaux that have no recipient.
    const TFiltroSQL lista{QStringLiteral("select bordcod, bordrespparcod, bordsta, pardes as \"Descrição\" from bordero left join par on parcod = bordrespparcod"
                                          " where cast(bordcod as varchar(254)) like :0 and coalesce(bordempparcod, :1) = :2 order by pardes"),
                           {QStringLiteral("%"), EmpresaAtual, EmpresaAtual}};
    if (!PesquisarReabrir(lista, &fonte)) return;
    // Checked even after a positive answer, since the code is read from the current row and needs
    // an open set with a row in it.
    if (!escolhido.ativo() || escolhido.vazio()) return;
    MostrarBordero(escolhido.campo(QStringLiteral("bordcod")).inteiro());
}

// Esc while a bordereau is being created asks before dropping it; otherwise it closes.
void TFormBorDoc::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_criando) {
        // The key is cleared through the reference before the question, so it counts as handled
        // whichever answer is given, and a "no" keeps the creation going.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        Limpar(false);
        return;
    }
    TFormEstornoBaixaBase::FormKeyDown(sender, tecla, shift);
}

void TFormBorDoc::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    // Repeats the rule that enables the button, because the method is public and can be called
    // without it.
    if (m_bordero <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse borderô?"), tmConfirmacao) != mrYes) return;
    try {
        ExcluirBordero(EmpresaAtual, m_bordero, FuncionarioUsuarioLogado());
    } catch (const Excecao &e) {
        // After a failure the window goes on showing the bordereau as it was loaded; nothing is
        // read again.
        MostrarMensagem(QStringLiteral("Houve um problema com a exclusão desse borderô!") + e.mensagem(), tmInformacao);
        return;
    }
    // Read again from the database so that the status label, the list and the buttons reflect the
    // exclusion before the success message appears.
    MostrarBordero(m_bordero);
    MostrarMensagem(QStringLiteral("Borderô excluido com sucesso!"), tmInformacao);
}

void TFormBorDoc::Imprimir()
{
    if (m_bordero <= 0 || m_criando) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Off while the page is being produced, so a second click cannot start another print; it comes
    // back on after ExecutarTratandoExcecao returns.
    tbImprimir->setEnabled(false);
    ExecutarTratandoExcecao([this] {
        // This is the name of the partner recorded in bordcadusuparcod of the bordereau, which may
        // differ from the user now printing it.
        const QString fundes = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join bordero on parcod = bordcadusuparcod where bordcod = :0"),
                                                          m_bordero))
                                   .trimmed();
        // The two lists go in pairs by position, five names and five values, so a parameter must
        // be added or removed at the same place in both. The count comes from the rows of the list
        // on screen, and the total is asked of ValorTotalBorderoTexto.
        ImprimirRAV(QStringLiteral("BorderoDoc.RAV"),
                    {QStringLiteral("rcades"), QStringLiteral("fundes"), QStringLiteral("qtdeTitulos"), QStringLiteral("valorTotal"), QStringLiteral("BORDCOD")},
                    {EditRespDes->text().trimmed(), fundes, QString::number(Lista.Q.quantidadeRegistros()), ValorTotalBorderoTexto(EmpresaAtual, m_bordero),
                     QString::number(m_bordero)});
    });
    tbImprimir->setEnabled(true);
}
