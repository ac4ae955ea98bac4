#include "framework/documents/CPFCNPJEdit.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/documents/TextoDocumento.h"

#include <QLineEdit>

namespace {

// The edit mask of a CPF/CNPJ value in the line edit's syntax: "0" (required digit) becomes
// "9", "A" (required letter or digit) becomes "N" with capitals forced; literals are not stored.
QString MascaraDoEdit(const QString &mascara)
{
    if (mascara.isEmpty()) return QString();
    QString r = mascara.section(u';', 0, 0);
    const bool alfanumerica = r.contains(u'A');
    r.replace(u'0', u'9').replace(u'A', u'N');
    return (alfanumerica ? QStringLiteral(">") : QString()) + r + QStringLiteral(";_");
}

} // namespace

bool ValidarCPFCNPJEdit(QLineEdit *edit, QChar tipo)
{
    const QString texto = ApenasAlfanumericos(edit->text());
    if (tipo == u'A') tipo = texto.size() < 12 ? u'F' : u'J';
    const bool valido = ValidarCPFCNPJ(edit->text(), tipo);   // the whole text: a look-alike digit fails
    if (valido) {
        edit->setText(FormatarCPFCNPJ(texto));
        return true;
    }
    MostrarMensagem(tipo == u'F' ? QStringLiteral("Informe CPF válido.") : QStringLiteral("Informe CNPJ válido."), tmAdvertencia);
    edit->clear();
    edit->setFocus();
    return false;
}

void AjustarMascaraCPFCNPJ(QLineEdit *edit)
{
    const QString texto = edit->text().trimmed();
    if (texto.isEmpty()) return;
    const QString conteudo = texto == QLatin1String("*") ? texto : ApenasAlfanumericos(texto);
    edit->setInputMask(MascaraDoEdit(MascaraCPFCNPJ(conteudo)));
    if (texto != QLatin1String("*")) edit->setText(conteudo);
}
