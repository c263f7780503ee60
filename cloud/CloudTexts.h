#pragma once

// The cloud services' name in the log, and the texts they show the user.
namespace CloudTexts {

inline constexpr wchar_t kLogSource[] = L"CloudAlert";

inline constexpr wchar_t kUndefinedUser[] =
    L"Niezdefiniowany użytkownik Chmury. Nieprawidłowa nazwa użytkownika lub hasło.";
inline constexpr wchar_t kNoConnection[] = L"Brak połączenia z serwerem Chmury.";
inline constexpr wchar_t kNoModificationNotice[] =
    L"Błąd! Nie otrzymano komunikatu modyfikacji alertu. Dodatkowe odświeżenie listy alertów.";
inline constexpr wchar_t kEmailChannelSet[] =
    L"Zdefiniowałeś mailowy kanał informowania o alertach w Chmurze. Aby dokończyć proces, postępuj "
    L"zgodnie z otrzymaną wiadomością e-mail.";
inline constexpr wchar_t kSmsChannelSet[] =
    L"Zdefiniowałeś esemesowy kanał informowania o alertach w Chmurze. Aby dokończyć proces, w Opcjach "
    L"programu, w polu poniżej wprowadzonego numeru telefonu, wpisz kod otrzymany esemesem.";
inline constexpr wchar_t kPhoneNumberError[] = L"Błąd poprawności numeru telefonu.";
inline constexpr wchar_t kPendingChangesLimit[] = L"Przekroczono limit niezakończonych zmian danych kontaktowych.";
inline constexpr wchar_t kMonthlyChangesLimit[] = L"Przekroczono limit zmian danych kontaktowych w miesiącu.";
inline constexpr wchar_t kConfirmationsLimit[] = L"Przekroczono limit błędnych potwierdzeń danych kontaktowych.";
inline constexpr wchar_t kTokenAccepted[] = L"Token zaakceptowany.";
inline constexpr wchar_t kAlertNameTaken[] = L"Istnieje już alert o nazwie \"%s\". Wprowadź inną nazwę alertu.";
inline constexpr wchar_t kRemoveAllQuestion[] = L"Nastąpi usunięcie wszystkich alertów.\nKontynuować?";
// Our own: a change that the service did not take (never repeated by
// itself: the user is told to try again; %s is the reason), and a chain of
// requests that had to stop.
inline constexpr wchar_t kChangeNotSaved[] =
    L"Nie udało się zapisać zmiany alertu w Chmurze (%s). Spróbuj ponownie później.";
inline constexpr wchar_t kNotificationDefaultsNotSaved[] =
    L"Nie udało się zapisać domyślnych ustawień powiadomień w Chmurze (%s). Spróbuj ponownie później.";
inline constexpr wchar_t kNoConnectionReason[] = L"brak połączenia z serwerem";
inline constexpr wchar_t kServiceUnavailable[] =
    L"Usługa Chmury jest niedostępna. Kolejne próby połączenia zostały wstrzymane.";
inline constexpr wchar_t kServiceError[] = L"Usługa Chmury odpowiada błędem (HTTP %d). Spróbuję ponownie później.";
// A read answered with what cannot be read (a cut list, a proxy's page, a
// user record without its id); %s: what was asked for.
inline constexpr wchar_t kAnswerUnreadable[] =
    L"Usługa Chmury przysłała odpowiedź, której nie udało się odczytać (dotyczy %s). Spróbuję ponownie później.";
inline constexpr wchar_t kAnswerTooLarge[] =
    L"Odpowiedź usługi Chmury była zbyt duża (ponad %d kB) i nie została odczytana.";
inline constexpr wchar_t kContactChangeFailed[] =
    L"Nie udało się zmienić danych kontaktowych w Chmurze (%s). Spróbuj ponownie później.";
// A read the service refuses although it granted a fresh token (%s: what
// was asked for); the worker asks again later.
inline constexpr wchar_t kResourceRefused[] =
    L"Usługa Chmury odmawia dostępu do %s (HTTP 401). Spróbuję ponownie później.";
inline constexpr wchar_t kUntrustedCertificate[] =
    L"Brak połączenia z serwerem Chmury: program nie ufa certyfikatowi serwera (np. podpisanemu przez niego "
    L"samego) albo certyfikat nie pasuje do adresu serwera. Sprawdź adres serwera Chmury; serwer z własnym "
    L"urzędem certyfikacji wymaga wskazania pliku tego urzędu (\"Cloud\"/\"CaBundle\" w pliku Profile.xml).";
inline constexpr wchar_t kLoginRefused[] =
    L"Serwer Chmury odrzucił dane logowania. Kolejne próby logowania zostały wstrzymane.";

} // namespace CloudTexts
