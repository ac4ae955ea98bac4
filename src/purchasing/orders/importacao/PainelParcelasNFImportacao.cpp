/*
 * Maintains the payment installments of the import invoice in a row of edits above a grid with
 * totals. DM.Parcelas holds the installments and Mostrar redraws the grid from it. Leaving the
 * number edit looks for an installment with that number and offers to alter or exclude it, and
 * Enter in the due date validates and writes. m_parcelaAoEntrar holds the number last seen on
 * entry or loaded, which keeps the same question from being asked twice. Montar must run before
 * the rest.
 */
#include "purchasing/orders/importacao/PainelParcelasNFImportacao.h"

#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/PrazoPedidoParcela.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TPainelParcelasNFImp::TPainelParcelasNFImp(TDMImportacao &dm, std::function<void()> lerCabecalho, QWidget *pai)
    : QGroupBox(QStringLiteral("Condições de Pagamento"), pai), DM(dm), m_lerCabecalho(std::move(lerCabecalho))
{
}

// The order edit belongs to the window. It is kept only so that Incluir can put the focus there
// when the order is missing.
void TPainelParcelasNFImp::Montar(QLineEdit *pedido)
{
    m_pedido = pedido;
    QWidget *pai = this;
    auto *v = new QVBoxLayout(pai);
    auto *h = new QHBoxLayout;
    Edit1 = novoEditFNI(pai, QStringLiteral("Edit1"));
    // The validator lets only digits in but also accepts an empty text, which is why Incluir tests
    // for blank itself.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    EditTCCod = novoEditFNI(pai, QStringLiteral("EditTCCod"));
    auto *bbTC = novoBotaoFNI(pai, QStringLiteral("bbTC"), QStringLiteral("..."), QStringLiteral("Listagem de Tipos de Cobrança"));
    EditTCDes = novoEditFNI(pai, QStringLiteral("EditTCDes"), true);
    Edit2 = novoEditFNI(pai, QStringLiteral("Edit2"));
    MkVenc = editDataFNI(pai, QStringLiteral("MkVenc"));
    // An empty caption marks a control that follows the previous one without a label of its own.
    for (const auto &[r, w] : {std::pair<const char *, QWidget *>{"Parcela", Edit1}, {"Tipo de Cobrança", EditTCCod}, {"", bbTC}, {"", EditTCDes},
                               {"Valor", Edit2}, {"Vencimento", MkVenc}}) {
        if (*r) h->addWidget(new QLabel(QString::fromUtf8(r), pai));
        h->addWidget(w);
    }
    v->addLayout(h);
    GridParcelas = novaGradeFNI(pai, QStringLiteral("DBGridParcelas"),
                             {QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Vencimento")});
    GridParcelas->setMaximumHeight(140);
    v->addWidget(GridParcelas);
    LabelTotalParcelas = new QLabel(QStringLiteral("Total Parcelas: 0,00"), pai);
    LabelTotalParcelas->setObjectName(QStringLiteral("LabelTotalParcelas"));
    LabelDiferenca = new QLabel(QStringLiteral("Diferença Valor Total: 0,00"), pai);
    LabelDiferenca->setObjectName(QStringLiteral("LabelDiferenca"));
    auto *t = new QHBoxLayout;
    t->addWidget(LabelTotalParcelas);
    t->addWidget(LabelDiferenca);
    v->addLayout(t);
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod,tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {EditTCDes});
    connect(GridParcelas, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (l < 0 || l >= DM.Parcelas.size() || !DM.editando()) return;
        // Emptied so that SairNumero treats the number as newly typed and asks about the
        // installment, even if it was the last one loaded.
        m_parcelaAoEntrar.clear();
        Edit1->setText(QString::number(IntImp(DM.Parcelas[l], QStringLiteral("cprpgcod"))));
        ExecutarTratandoExcecao([this] { SairNumero(); });
    });
}

// Row l shows DM.Parcelas[l], and the double click depends on that match. Call it after a change
// to the installments, as the two totals are worked out here as well.
void TPainelParcelasNFImp::Mostrar()
{
    GridParcelas->setRowCount(int(DM.Parcelas.size()));
    for (int l = 0; l < DM.Parcelas.size(); ++l) {
        const TLinhaImp &p = DM.Parcelas[l];
        const QStringList v{QString::number(IntImp(p, QStringLiteral("cprpgcod"))), QString::number(IntImp(p, QStringLiteral("cprpgtccod"))),
                            TxtImp(p, QStringLiteral("tcdes")), fmtFNI(DecImp(p, QStringLiteral("cprpgv"))), textoDataFNI(p.value(QStringLiteral("cprpgdvenc")))};
        for (int c = 0; c < v.size(); ++c) GridParcelas->setItem(l, c, new QTableWidgetItem(v[c]));
    }
    LabelTotalParcelas->setText(QStringLiteral("Total Parcelas: ") + fmtFNI(DM.SomaParcelas()));
    // Invoice total minus installments: 1000 with 600 already entered shows 400 left, and a
    // negative amount means the installments exceed the invoice.
    LabelDiferenca->setText(QStringLiteral("Diferença Valor Total: ") + fmtFNI(DM.cab("nfvl") - DM.SomaParcelas()));
}

// Does nothing for an unchanged number or one not yet in use, so the values of a new installment
// can be typed freely.
void TPainelParcelasNFImp::SairNumero()
{
    const int numero = Edit1->text().toInt();
    if (Edit1->text() == m_parcelaAoEntrar) return;
    const int pos = DM.PosicaoParcela(numero);
    if (pos < 0) return;
    const QString resp = PerguntarRegistroExistente();
    if (resp == QLatin1String("mrAlterar")) {
        const TLinhaImp &p = DM.Parcelas[pos];
        EditTCCod->setText(QString::number(IntImp(p, QStringLiteral("cprpgtccod"))));
        EditTCDes->setText(TxtImp(p, QStringLiteral("tcdes")));
        Edit2->setText(fmt0FNI(DecImp(p, QStringLiteral("cprpgv"))));
        MkVenc->setText(textoDataFNI(p.value(QStringLiteral("cprpgdvenc"))));
        // Remembers the loaded number so that leaving the edit again does not repeat the question
        // while the installment is being altered.
        m_parcelaAoEntrar = Edit1->text();
        return;
    }
    // Answers other than alter end the same way, with the edits cleared, but only mrExcluir
    // removes the installment.
    if (resp == QLatin1String("mrExcluir")) DM.ExcluirParcela(pos);
    for (QLineEdit *e : {Edit1, EditTCCod, EditTCDes, Edit2, MkVenc}) e->clear();
    Mostrar();
}

// The header is read first because the operation, issue date and order come from it. Errors throw,
// while a question answered with no returns quietly; both leave the typed values in place for
// correction.
void TPainelParcelasNFImp::Incluir()
{
    m_lerCabecalho();
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de compra."));
    if (!DM.NF.value(QStringLiteral("nfdtemi")).toDate().isValid()) throw Excecao(QStringLiteral("Informe a data de emissão da nota."));
    const auto falhar = [](QWidget *w, const QString &m) {
        w->setFocus();
        throw Excecao(m);
    };
    if (Edit1->text().trimmed().isEmpty()) falhar(Edit1, QStringLiteral("Informe o Número da Parcela."));
    if (EditTCCod->text().toInt() <= 0) falhar(EditTCCod, QStringLiteral("Informe o Tipo de Cobrança."));
    const QDate venc = dataDoTextoFNI(MkVenc->text());
    if (!venc.isValid()) falhar(MkVenc, QStringLiteral("Data inválida: ") + MkVenc->text());
    // A due date equal to today passes without a question; only an earlier one needs confirmation.
    // Today is the server's date, so the workstation's clock has no say.
    if (venc < DataHoraServidor().date() &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"), tmConfirmacao) != mrYes) {
        MkVenc->setFocus();
        return;
    }
    if (numFNI(Edit2) <= Decimal()) falhar(Edit2, QStringLiteral("O valor deve ser maior que zero."));
    const QString st = DM.OperacaoAtual.status.trimmed();
    // Only operations with status G or GC that also have flagPedido set require an order and
    // compare the due date with its terms.
    if ((st == QLatin1String("G") || st == QLatin1String("GC")) && DM.OperacaoAtual.flagPedido) {
        const int pedido = IntImp(DM.NF, QStringLiteral("nfpccod"));
        if (pedido <= 0) falhar(m_pedido, QStringLiteral("Informe o pedido da nota."));
        // The position is capped at one past the installments already entered. With 2 entered,
        // typing 5 gives min(5, 3) = 3, and typing 1 gives 1.
        const int posicao = std::min(Edit1->text().toInt(), int(DM.Parcelas.size()) + 1);
        const QString pergunta = PerguntaPrazoPedidoParcela(pedido, EmpresaAtual, posicao, DM.NF.value(QStringLiteral("nfdtemi")).toDate(), venc,
                                                            DataHoraServidor().date());
        // An empty text means there is nothing to ask, and the installment is written directly.
        if (!pergunta.isEmpty() && MostrarMensagem(pergunta, tmConfirmacao) != mrYes) {
            MkVenc->setFocus();
            return;
        }
    }
    DM.GravarParcela(Edit1->text().toInt(), EditTCCod->text().toInt(), numFNI(Edit2), venc, DataHoraServidor());
    for (QLineEdit *e : {Edit1, EditTCCod, EditTCDes, Edit2, MkVenc}) e->clear();
    // The edits were just cleared, so the remembered number has to go too, or typing that number
    // again would skip the question about the installment now stored under it.
    m_parcelaAoEntrar.clear();
    Mostrar();
    Edit1->setFocus();
}

// Focus changes on the number edit are only observed; Enter in the due date is consumed.
// SairNumero and Incluir can throw, so both run inside the handler that deals with exceptions.
bool TPainelParcelasNFImp::TratarEvento(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn && objeto == Edit1) m_parcelaAoEntrar = Edit1->text();
    if (evento->type() == QEvent::FocusOut && objeto == Edit1) ExecutarTratandoExcecao([this] { SairNumero(); });
    if (evento->type() == QEvent::KeyPress && objeto == MkVenc) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ExecutarTratandoExcecao([this] { Incluir(); });
            return true;
        }
    }
    return false;
}
