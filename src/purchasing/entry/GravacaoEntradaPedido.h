#pragma once
// The posting of an entry against a purchase order, in one transaction: the order's row
// locked and required still "AA" (two stations serving one order: the second is refused),
// the header, the other documents with their expense payables, the items, each item's stock
// movement and one bound update of its stock row (blocked quantity, last entry, costs), the
// instalments and their payable (an extended payment as the pair "D" and "E"), the status
// history, the order served ("FT"), the lots, the note and the import report. The supplier's
// XML is archived after the commit. A failure rolls everything back and is raised with the
// step and the database's message; nothing of the entry in memory is lost.
#include <QString>

class TEntradaPedidoCompra;

class TServicoGravacaoEntradaPedido {
public:
    explicit TServicoGravacaoEntradaPedido(TEntradaPedidoCompra &entrada) : m_e(entrada) {}

    bool Conferir = true;         // the checks of the save run first
    QString AvisoArquivoXML;      // after the save, when the XML could not be archived
    // test hook: runs inside the transaction right before the commit
    void (*AntesConfirmar)() = nullptr;

    // The checks, then the posting. Raises Abortar when a question stopped it, ErroCaixaEntrada
    // with a check's refusal, Excecao with the failed step and the database's message.
    void Gravar();

    static QString Historico() { return QStringLiteral("Nota Fiscal Lançada na Tela de Entrada de Nota com Pedido de Compra "); }

private:
    void arquivarXML();
    TEntradaPedidoCompra &m_e;
};
