#pragma once
// The rows that the import service sends as data lines, collected into a batch and written
// in one transaction. A data line is "@" + the record kind + the fields, separated by tabs:
//   @cli    parcod pardes parfan parcnpjcpf parierg parrua parbai parcep parmuncod pardddfone parfone paremail
//   @pro    procod prodes proun proncm
//   @preco  precolpcod precoprocod precovlvendaatual
//   @est    estempparcod estprocod estqtde
// Values are upserted by their keys; quantities and prices take "." or "," as decimal separator.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <QVariant>

inline const QChar MarcaLinhaDados = u'@';

class TLoteImportacaoPC {
public:
    explicit TLoteImportacaoPC(const QString &registro);

    // Checks one data line and keeps it; raises an Excecao naming the line when it is malformed.
    void adicionar(const QString &linha, int numero);
    // Writes the kept rows in one transaction and empties the batch; on a database failure
    // nothing of the batch is written and an Excecao names the line. Returns the rows written.
    int gravar();
    void limpar() { m_linhas.clear(); }
    int quantidade() const { return int(m_linhas.size()); }

private:
    struct TLinha {
        int numero;
        QString texto;
        QVariantList valores;
    };
    QString m_registro;
    QList<TLinha> m_linhas;
};
