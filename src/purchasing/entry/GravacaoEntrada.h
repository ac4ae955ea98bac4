#pragma once
// The save of a typed entry invoice: the posting checks, then one transaction with the
// header, items, other documents and NF-e key, the purchase order invoiced, each item's stock
// movement and stock row, the payable title with one document per instalment, the expense
// payables of the other documents, the return credit, the price suggestions, the entry
// update and the blind receiving. The typed rows stay in the entry until the commit: a
// failed save leaves nothing written and the entry as typed, so saving again writes once.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TLancamentoEntrada;

// A supplier's NF-e loaded by the XML import: archived after the save's commit.
struct TXMLNFeEntrada {
    QString Identificador;   // the 44-digit access key (the file is "<key>-nfe.xml")
    QDate Emissao;
    QByteArray Conteudo;
};

class TServicoGravacaoEntrada {
public:
    explicit TServicoGravacaoEntrada(TLancamentoEntrada &lancamento);

    // the window's title caption, the movements' origin
    QString Origem = QStringLiteral("ENTRADA DE MERCADORIA [v26.06.03.01]");
    // the order comparison ("Validar entrada"): false stops the save; empty: the comparison
    // of the entry against its order
    std::function<bool()> ValidarPedido;
    // the posting checks run first (off when the caller has just run them)
    bool Conferir = true;
    // the NF-e of the import: after the commit written into the entry XML folder of the first
    // one's issue date as "<Id>-nfe.xml", then the list is emptied
    QList<TXMLNFeEntrada> XMLs;
    // set after the save when the file could not be written: the warning naming the folder
    // (the entry stays saved)
    QString AvisoArquivoXML;
    // the progress: the number of steps once the transaction starts, then one step at a time
    std::function<void(int passos)> IniciarProgresso;
    std::function<void()> AvancarProgresso;

    // The invoice's code; raises with the refusal's text (Abortar when a question stopped it).
    int Gravar();

    static QString MensagemSucesso() { return QStringLiteral("Nota fiscal gravada com sucesso!"); }

private:
    void arquivarXMLNFe();
    TLancamentoEntrada &m_l;
};
