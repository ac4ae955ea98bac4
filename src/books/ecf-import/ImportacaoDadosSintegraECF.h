#pragma once
// The fiscal printers' Sintegra records brought into the database month by month: the
// printer attached to this workstation writes its report of each month not yet imported
// (RelatorioSintegraMFD) into SINTECF.TXT in the fiscal printer's work folder, and the report
// is read by the counter's import (one transaction per file, one arqid, the printer's ecf row
// locked and its latest imported day read again under the lock).
#include <QDate>
#include <QString>
#include <QStringList>

class IImpressoraFiscal;
class TConexaoServico;

// "A importação ocorre somente para mês finalizado!"
QString MensagemMesNaoFinalizadoECF();
// "ECF = <serial> - " + one of the endings below
QString ResultadoImportacaoECF(const QString &serie, const QString &fim);
inline const QString kMovimentoJaImportadoECF = QStringLiteral("Movimento Já importado!");
inline const QString kNaoInstaladoECF = QStringLiteral("Não instalado nesta máquina!");
inline const QString kImportadoCorretamenteECF = QStringLiteral("Importado Corretamente");
inline const QString kProblemaGeracaoECF = QStringLiteral("Problema geração do arquivo!");
inline const QString kProblemaImportacaoArquivoECF = QStringLiteral("Problema na Importação do arquivo!");
inline const QString kProblemaImportacaoECF = QStringLiteral("Problema na Importação");

// The report file: SINTECF.TXT in PastaTrabalhoECF.
QString ArquivoRelatorioSintegraECF();

// The company's data the report is asked with, each value fitted to its width and trimmed:
// name, address, number, complement, district, city, postal code, telephone, fax, contact.
QStringList DadosEmpresaRelatorioECF(const TConexaoServico &conexao, int empresa);

// Imports every missing month of one printer of the company up to the month of data; a
// printer without imports takes the chosen month only. Returns "T;" or "F;" and the text the
// window shows (empty when the attached printer's serial could not be read: its message was
// shown then).
QString ImportarDadosSintegraECF(const QString &serie, const QDate &data, IImpressoraFiscal &impressora, const TConexaoServico &conexao,
                                 int empresa);
