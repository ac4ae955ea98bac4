#pragma once
// The invoices of blocks C and E with their items, read through one ordered query on a server
// cursor (no query per invoice): one invoice in memory at a time, its sums in Decimal with
// each item rounded to cents first.
#include "books/lfpd/ContextoLFPD.h"
#include "framework/db/CursorConsulta.h"

#include <QDateTime>
#include <optional>

struct TItemLFPD {
    int procod = 0;
    QString codigoItemTare;        // product followed by the packaging's subsegment (TARE 0200)
    Decimal vun, qtde, vt, vdesc, vbcicms, aliqicms, vicms, vbcicmsst, vicmsst, aliqicmsst, aliqipi, vipi, visento;
    std::optional<Decimal> vcont;  // none when the invoice's other expenses or products value is missing
    QString un, cst;
    int cfop = 0;
    QString itemTare;              // nfiitem as stored
    Decimal percRbcIcms;
    bool completoTare = false;     // packaging, stock row and tax group present
};

struct TDocumentoLFPD {
    int nfcod = 0;
    QString tipoOp, parceiro, cnpjcpf, sta, serie, numero, opnf;
    QDate emissao;
    QDateTime entradaSaida;
    int pagamento = 0;
    Decimal vdesc, vfrete, vseguro, vodesp, vicmsNota;
    bool freteCIF = false;
    bool entrada = false;
    QList<TItemLFPD> itens;

    bool cancelada() const { return sta == QLatin1String("EX"); }
    // The sums of the items (each already rounded to cents); a sum of nothing is 0.
    Decimal somaVcont() const;
    Decimal soma(Decimal TItemLFPD::*campo) const;
};

class TLeitorDocumentosLFPD {
public:
    // comCanceladas: cancelled invoices included (block C); the others (block E) leave them out.
    TLeitorDocumentosLFPD(TContextoLFPD &ctx, bool comCanceladas);
    // The next invoice with its items; false at the end.
    bool proximo(TDocumentoLFPD &doc);

private:
    struct TConsultaDocumentos {
        QString sql;
        QVariantList valores;
        TBancoDados *banco = nullptr;
    };
    static TConsultaDocumentos montar(TContextoLFPD &ctx, bool comCanceladas);
    explicit TLeitorDocumentosLFPD(const TConsultaDocumentos &c);
    TCursorConsulta m_cursor;
    bool m_pendente = false;
    bool m_fim = false;
};

// The selected invoices whose products value is zero (their other-expenses share cannot be
// computed): "número/série" of each, at most a few.
QStringList NotasSemValorProdutosLFPD(TContextoLFPD &ctx);
