#pragma once
// The pieces the line plans of the dot-matrix invoice forms are made of: values of the current
// rows in their display formats, the page field, the returned-invoice line, the nature box's
// "X" and the common item statement.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <utility>
#include <functional>

namespace PlanoNota {

using TValorNota = std::function<QString(const TNotaTexto &)>;

// A date as "dd/mm/yyyy"; empty for none.
QString dataNota(const QDate &d);
// A number in a display format ("000000", "#,##0.00", ...).
QString numNota(const char *formato, const Decimal &v);
// A column of the invoice row or of the current item row in a display format.
TValorNota nfNum(const char *coluna, const char *formato);
TValorNota itemNum(const char *coluna, const char *formato);
// A column of the current rows as it stands.
TValorNota nfCol(const char *coluna);
TValorNota clienteCol(const char *coluna);
TValorNota itemCol(const char *coluna);
TValorNota transportadoraCol(const char *coluna);
TValorNota literalNota(const QString &t);
TValorNota asteriscos(int n);
// The customer's name (or trade name) + " - " + its code.
QString clienteComCodigo(const TNotaTexto &n, const char *nome);
// "FOLHA " + page as "00" + separador + total pages as "00".
QString folha(const TNotaTexto &n);
QString folhaCom(const TNotaTexto &n, const QString &separador);
// "Dev.NF:" + the returned invoice's number as "#000000" + "-" + its series.
QString devolucao(const TNotaTexto &n);
bool temDevolucao(const TNotaTexto &n);
// The "X" of the form's nature box, in the width: left for an exit, right for an entry.
TSegmentoNota marcaNatureza(int largura);
// a / b; 0 when b is 0.
Decimal divisao(const Decimal &a, const Decimal &b);
// A line of asterisks written unaligned at a line number.
TLinhaNota linhaAsteriscos(int linha, int quantidade);

// A run of asterisks; the continuation mark: n asterisks + " Continua " + 6 asterisks.
QString estrelas(int n);
QString marcaContinua(int n);
// A text without accents (the forms' cleaning).
QString limpo(const QString &texto);
// The invoice's key for the statements (:0 nfnum, :1 nfserie, :2 nfparcod, :3 nfempparcod).
QVariantList chaveNota(const TNotaTexto &n);
// The customer's and the carrier's CNPJ/CPF punctuated; a date column of the invoice.
TValorNota cnpjCliente();
TValorNota cnpjTransportadora();
TValorNota dataNf(const char *coluna);
// A value the layout read for itself; the quantity total; the freight payer digit.
TValorNota valorLayout(const char *nome);
TValorNota quantidadeTotal(const char *formato);
TValorNota freteSeg();
// A control byte written inside a line.
TSegmentoNota controle(const QByteArray &byte);
// A line of the plan; a line of totals of the invoice row, right-aligned in their widths.
TLinhaNota linha(int numero, QList<TSegmentoNota> segmentos, std::function<bool(const TNotaTexto &)> quando = {});
TLinhaNota totais(int numero, const QList<std::pair<int, const char *>> &campos);
// The customer's contact into the layout's values ("clicontato"; a single blank for a party
// that is not a customer).
void lerContato(TNotaTexto &n);
// The order of the first item: its payment plan ("pvppcod", "ppdes", read from the plan
// register) and its charge type's document kind ("tctdoc"); a missing row leaves its field empty.
void lerPlanoDoPedido(TNotaTexto &n);
// The invoice's vehicle: "placa" and "ufplaca" (empty without one).
void lerVeiculo(TNotaTexto &n);

// The item statement (:0 nfnum, :1 nfserie, :2 nfparcod, :3 nfempparcod), in description order:
// unit = item total / quantity (0 for a zero quantity), the printed total = sold unit value x
// quantity; the basket of the order item behind each invoice item; the item's IPI.
const QString &ConsultaItensNotaTexto();

} // namespace PlanoNota
